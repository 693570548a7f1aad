/*
 * Works out the totals of a document from its journal rows. The lines are rebuilt in a temporary
 * table and summed with their VAT, then invoice discounts are taken off and the amount is rounded,
 * with the difference kept in FHV. Shop and rental-store documents take the same path; ledger and
 * kind decide which loader reads them and how they are rounded.
 */
#include "catalogue/DocumentTotals.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Ledger.h"
#include "catalogue/Prices.h"
#include "core/Rounding.h"
#include "core/Station.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Payments.h"
#include "platform/db/Walk.h"
#include "platform/text/Numbers.h"

namespace {

/// The totals before any rounding.
DocumentTotals sumOfLines(Station& station, Ledger ledger, const QString& number, DocumentKind kind, PriceMode mode,
                          Dobropisy* creditNote) {
    // Only a line's whole value counts here, so the shop's lines need no split into columns.
    DocumentLines lines;
    // The kind is tested before the ledger, so credit notes and cash receipts are read from the
    // shop journal whichever ledger was asked for. A cash receipt is loaded as a sale, since the
    // loaders know no reading for it.
    if (kind == DocumentKind::CreditNote)
        GetDobropis(station, lines, number, mode, creditNote);
    else if (kind == DocumentKind::CashReceipt)
        GetDoklad(station, lines, number, DocumentKind::Sale, {});
    else if (ledger == Ledger::Shop)
        GetDoklad(station, lines, number, kind, {});
    else
        GetDokladPujc(station, lines, number, kind, mode);

    DocumentTotals totals;
    for (const DocumentLines& line : db::each(lines)) {
        totals.NCA += line.DOK_NCC;
        totals.PCA += grossPrice(line.DOK_PCC, line.DOK_DAN, mode);
        // A delivery is taxed on what the supplier charges.
        totals.add(station.configuration, line.DOK_DAN,
                   kind == DocumentKind::Delivery ? splitVat(line.DOK_NCC, line.DOK_DAN, PriceMode::WithoutVat)
                                                  : splitVat(line.DOK_PCC, line.DOK_DAN, mode));
    }
    return totals;
}

// A discount without VAT goes into SBD and lowers only the amount due. One with VAT lowers base
// and tax at its own rate, unless FAS_ROZ is set.
void subtractInvoiceDiscounts(Station& station, const QString& number, PriceMode mode, DocumentTotals& totals) {
    FaktSlevy discounts(station.database);
    for (const FaktSlevy& discount : db::each(discounts, discounts.DO1, number)) {
        if (!discount.FAS_DPH) {
            totals.SBD += discount.FAS_SLE;
        } else if (!discount.FAS_ROZ) {
            Taxed amount = splitVat(discount.FAS_SLE, discount.FAS_DAN, mode);
            amount.tax = RoundUp01(amount.tax);
            // The base is taken again from the rounded tax, so that both still add up to the
            // discount: 121 with a tax of 21 leaves 100.
            if (mode == PriceMode::WithVat) amount.base = discount.FAS_SLE - amount.tax;
            totals.add(station.configuration, discount.FAS_DAN, -amount);
        }
    }
}

bool isInvoice(DocumentKind kind) {
    return kind == DocumentKind::Sale || kind == DocumentKind::CreditNote;
}

DocumentTotals totalsOf(Station& station, Ledger ledger, const QString& number, DocumentKind kind, PriceMode mode,
                        Dobropisy* creditNote) {
    // The range test relies on Receipt being the first kind and CreditNote the last. A kind that
    // is turned away gets empty totals.
    if (kind < DocumentKind::Receipt || kind > DocumentKind::CreditNote || kind == DocumentKind::SupplierReturn)
        return {};
    DocumentTotals totals = sumOfLines(station, ledger, number, kind, mode, creditNote);

    if (ledger == Ledger::Shop && isInvoice(kind)) {
        subtractInvoiceDiscounts(station, number, mode, totals);
        // VAT totals of 1210 and an SBD of 50 leave 1160 due. FHV is what rounding adds to that,
        // so PCA less FHV is again the exact amount.
        const double due = totals.sum() - totals.SBD;
        totals.PCA = RoundUp1(due);
        totals.FHV = totals.PCA - due;
    } else if (ledger == Ledger::Shop && kind == DocumentKind::CashReceipt) {
        // The rounded price is compared with the VAT totals, so FHV also takes up any difference
        // between the two sums.
        totals.PCA = Round05(totals.PCA);
        totals.FHV = totals.PCA - totals.sum();
    } else if (kind != DocumentKind::Delivery) {
        // With a price and VAT totals of 99.60, FHV is 0.40. A receipt or issue keeps its PCA of
        // 99.60, while an invoice gets 100. A delivery is not rounded at all.
        totals.FHV = text::roundHalfEven(totals.PCA) - totals.sum();
        if (isInvoice(kind)) totals.PCA += totals.FHV;
    }
    return totals;
}

} // namespace

// The header in creditNote is passed on only for a credit note; with other kinds it stays
// untouched.
DocumentTotals HlaHod(Station& station, const QString& number, DocumentKind kind, PriceMode mode,
                      Dobropisy* creditNote) {
    return totalsOf(station, Ledger::Shop, number, kind, mode, creditNote);
}

DocumentTotals HlaHodPujc(Station& station, const QString& number, DocumentKind kind, PriceMode mode) {
    return totalsOf(station, Ledger::RentalStore, number, kind, mode, nullptr);
}

double GetPlacenoFaktura(db::Database& database, const QString& number) {
    const Vypisy payments(database);
    // Part payments add up: rows of 500 and 300 for one invoice give 800.
    return database.selectNumber(db::Sql("SELECT SUM(")
                                 << payments.VYP_HOD << ") FROM" << payments << "WHERE" << payments.VYP_DO1.is(number));
}
