/*
 * Splits amounts into base and tax and sums them by VAT class.
 */
#include "catalogue/VatTotals.h"

#include "catalogue/Prices.h"
#include "core/Vat.h"
#include "platform/text/Numbers.h"

void VatTotals::add(const Configuration& configuration, double rate, Taxed amount) {
    // The classes are told apart by whole per cent, so a rate of 20.9 is looked up as 21.
    const int wholeRate = static_cast<int>(text::roundHalfEven(rate));
    if (IsDan22(configuration, wholeRate)) {
        Z22 += amount.base;
        D22 += amount.tax;
    } else if (IsDan05(configuration, wholeRate)) {
        Z05 += amount.base;
        D05 += amount.tax;
    } else if (IsDan00(configuration, wholeRate)) {
        Z00 += amount.base;
    }
}

Taxed splitVat(double amount, double rate, PriceMode mode) {
    if (mode == PriceMode::WithoutVat) return {amount, vatOn(amount, rate)};
    const double base = withoutVat(amount, rate);
    // The tax is the remainder, so that the two parts add up to the amount entered: 121 at 21 %
    // gives 100 and 21.
    return {base, amount - base};
}
