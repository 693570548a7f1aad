/*
 * Computes a rent invoice's totals and day prices when it is posted, and works the same rent out
 * again when it is printed. Both paths go through rentOf(), which takes a map of fixed prices:
 * empty at posting, so that no card is held to an old price, and read back from the price rows for
 * the breakdown. Those rows are keyed by the document number and the internal flag, so a header
 * needs its number before its prices are stored.
 */
#include "invoicing/RentInvoice.h"

#include "catalogue/Prices.h"
#include "core/NumberSeries.h"
#include "core/Rounding.h"
#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "platform/db/BulkInsert.h"
#include "platform/db/Transaction.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "platform/text/Numbers.h"

namespace {

constexpr auto paidInCash = "1";
constexpr auto paidByTransfer = "2";
const QDate lastDayOfPreviousVat(2009, 12, 31);

// A missing customer or branch gives nothing rather than a zero rent, so that each caller decides:
// posting bills an empty rent, the breakdown returns nothing.
std::optional<BranchRent> rentOf(Station& station, const RentInvoiceHeader& invoice, const DayPrices& fixedPrices) {
    Odberatele customer(station.database);
    OdbPob branch(station.database);
    if (!customer.find(customer.KOD, invoice.HLA_ODB) || !branch.find(branch.KOD, invoice.HLA_ODB, invoice.HLA_ODP))
        return std::nullopt;
    return branchRent(station,
                      {.customer = invoice.HLA_ODB,
                       .branch = invoice.HLA_ODP,
                       .period = {invoice.HLA_ODD, invoice.HLA_DOD},
                       .priceList = invoice.HLA_CEN,
                       .billsHandling = invoice.HLA_MAN},
                      fixedPrices);
}

// The walk selects by number alone, so the flag is tested on each row to keep internal and
// external prices apart.
DayPrices storedPrices(const RentInvoiceHeader& invoice) {
    PujcNajemPolCen rows(invoice.database());
    DayPrices prices;
    for (const auto& row : db::each(rows, rows.DOK, invoice.HLA_DO1))
        if (row.FNC_INT == invoice.isInternal) prices[row.FNC_KAV] = {row.FNC_PC1, row.FNC_SLE};
    return prices;
}

// Must run before storePrices() when an invoice is computed again; otherwise its cards would keep
// their old rows beside the new ones.
void forgetPrices(const RentInvoiceHeader& invoice) {
    const PujcNajemPolCen rows(invoice.database());
    invoice.database().execute(db::Sql("DELETE FROM") << rows << "WHERE" << rows.FNC_DO1.is(invoice.HLA_DO1.value())
                                                      << "AND" << rows.FNC_INT.is(invoice.isInternal));
}

void storePrices(const RentInvoiceHeader& invoice, const BranchRent& rent, const DayPrices& alreadyStored = {}) {
    PujcNajemPolCen row(invoice.database());
    db::BulkInsert rows(row);
    for (const RentedCard& card : rent.cards) {
        if (alreadyStored.contains(card.card)) continue;
        row.append();
        row.FNC_DO1 = invoice.HLA_DO1;
        row.FNC_INT = invoice.isInternal;
        row.FNC_KAV = card.card;
        row.FNC_PC1 = card.price.listPrice;
        row.FNC_SLE = card.price.discount;
        rows.add();
    }
    // Fewer rows than a full batch are still waiting here, so this has to come before the commit.
    rows.finish();
}

/// All rent is in the high class of VAT. Only the tax and an amount in whole crowns are rounded, halves to even.
void setTotals(RentInvoiceHeader& invoice, const BranchRent& rent, const Configuration& configuration) {
    const bool internal = invoice.isInternal;
    const double base = afterInvoiceDiscount(configuration, rent, invoice.HLA_SLE);
    // The comparison is strict: a supply dated 31 December 2009 still takes the previous rates.
    const VatRates& rates =
        invoice.HLA_DZP.get() > lastDayOfPreviousVat ? configuration.vat : configuration.previousVat;
    const double vat = text::roundHalfEven(vatOn(base, rates.high), internal ? 1 : 2);
    const bool isInCrowns = internal || invoice.HLA_FUH == paidInCash;
    const double gross = isInCrowns ? text::roundHalfEven(base + vat) : base + vat;
    // With a base of 100.30 and tax at 20 %, cash gives 20.06 tax, 120 gross and a rounding of
    // -0.36. An internal invoice has 20.1 tax and a rounding of -0.40, and books 99.90 rounded to
    // 100. A transfer stays at 120.36.
    const double rounding = isInCrowns ? gross - vat - base : 0;

    invoice.HLA_PCA = rent.total;
    invoice.HLA_Z22 = base;
    invoice.HLA_D22 = vat;
    invoice.HLA_FHV = rounding;
    // The firm's own units pay no VAT, yet accounting books their amount moved by the rounding that included it.
    invoice.HLA_CUH = internal ? text::roundHalfEven(base + rounding) : gross;
}

} // namespace

void presetRentInvoice(RentInvoiceHeader& invoice) {
    for (db::Date* date :
         {&invoice.HLA_DAT, &invoice.HLA_ODD, &invoice.HLA_DOD, &invoice.HLA_DVS, &invoice.HLA_DZP, &invoice.HLA_DSP})
        *date = sys::today();
    invoice.HLA_FUH = paidByTransfer;
}

void FakturaNajem(Station& station, RentInvoiceHeader& invoice) {
    db::Transaction transaction(station.database);
    transaction.protect(invoice);
    const BranchRent rent = rentOf(station, invoice, {}).value_or(BranchRent());
    setTotals(invoice, rent, station.configuration);
    // Only a new header takes a number; one being edited keeps its own, under which its old price
    // rows are found.
    if (invoice.state() == db::State::Inserting)
        numberDocument(invoice, invoice.isInternal ? &Ciselnik::CIS_FAI : &Ciselnik::CIS_FAN);
    invoice.post();
    forgetPrices(invoice);
    storePrices(invoice, rent);
    transaction.commit();
}

std::optional<BranchRent> rentBreakdown(Station& station, const RentInvoiceHeader& invoice) {
    db::Transaction transaction(station.database);
    const DayPrices prices = storedPrices(invoice);
    std::optional<BranchRent> rent = rentOf(station, invoice, prices);
    // Passing the stored prices leaves their rows alone: if X has a row and Y is new, only Y is
    // added.
    if (rent) storePrices(invoice, *rent, prices);
    transaction.commit();
    return rent;
}

double afterInvoiceDiscount(const Configuration& configuration, const BranchRent& rent, double percent) {
    // For rent 1000, handling 200, total 1200 and 10 percent, this gives 1100; the other branch
    // gives 1080.
    if (configuration.traits().discountsRentOnly) return rent.rent + rent.handling - rent.rent / 100 * percent;
    return discounted(rent.total, percent);
}

double roundUpTotal(FakNajemInt& invoice) {
    invoice.edit();
    const double total = RoundUp1(invoice.taxBase());
    // Replaces the rounding that setTotals() left: a base of 100.30 shows 101 and stores 0.70.
    invoice.HLA_FHV = total - invoice.taxBase();
    invoice.post();
    return total;
}
