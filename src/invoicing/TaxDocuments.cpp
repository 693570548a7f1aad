/*
 * Derives from a customer's calculation type how lines are priced and whether prices carry VAT,
 * and dates and closes tax documents. HeldCustomer answers from the values it took when the header
 * still names that customer, and otherwise reads the row. Codes and types are trimmed on both
 * paths, so that padding does not spoil a comparison.
 */
#include "invoicing/TaxDocuments.h"

#include "catalogue/Prices.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "platform/system/Clock.h"
#include "platform/text/Numbers.h"

namespace {

constexpr auto listPriceCustomer = "A", markUpCustomer = "B";

/// Empty for no customer and for one that is gone.
QString customerCalculation(db::Database& database, const QString& code) {
    if (code.trimmed().isEmpty()) return {};
    Odberatele customer(database);
    return customer.find(customer.KOD, code) ? customer.EXT_KAL.trimmed() : QString();
}

} // namespace

LinePricing linePricing(const QString& calculation, bool isNew) {
    if (calculation == listPriceCustomer) return LinePricing::ListPrice;
    return isNew || calculation == markUpCustomer ? LinePricing::MarkUp : LinePricing::None;
}

PriceMode taxDocumentPriceMode(db::Database& database, const CustomerHeader& header, const QString& calculation) {
    // Asked as for a new line, so None cannot occur and any type but "A" means prices without VAT.
    return linePricing(calculation, true) == LinePricing::ListPrice ? documentPriceMode(database, header.HLA_CEN)
                                                                    : PriceMode::WithoutVat;
}

PriceMode taxDocumentPriceMode(db::Database& database, const CustomerHeader& header) {
    return taxDocumentPriceMode(database, header, customerCalculation(database, header.HLA_ODB));
}

void HeldCustomer::take(const Odberatele* customer) {
    customer_ = customer ? customer->EXT_KOD.trimmed() : QString();
    calculation_ = customer ? customer->EXT_KAL.trimmed() : QString();
}

QString HeldCustomer::calculationOf(db::Database& database, const CustomerHeader& header) const {
    const QString customer = header.HLA_ODB.trimmed();
    // An empty code would equal the empty customer_ of a holder that holds nothing, so it is ruled
    // out first.
    if (!customer.isEmpty() && customer == customer_) return calculation_;
    return customerCalculation(database, customer);
}

void dateNewTaxDocument(InvoiceHeader& header) {
    for (db::Date* date : {&header.HLA_DAT, &header.HLA_DVS, &header.HLA_DSP, &header.HLA_DZP})
        *date = sys::today();
}

void Ukonceni(InvoiceHeader& header) {
    const auto sum = [&header] { return header.taxBase() + header.HLA_D05 + header.HLA_D22; };
    // A sum of 120.50 closes at 120 with a rounding of -0.50, and 121.50 at 122 with 0.50.
    const double rounded = text::roundHalfEven(sum());
    header.HLA_FHV = rounded - sum();
    header.HLA_CUH = rounded;
}

PriceMode HeldCustomer::priceModeOf(db::Database& database, const CustomerHeader& header) const {
    return taxDocumentPriceMode(database, header, calculationOf(database, header));
}
