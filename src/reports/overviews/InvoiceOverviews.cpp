/*
 * Produces the overviews of invoices and of bank payments for a period. Both kinds of invoice
 * overview copy the headers into the same in-memory table through addRow and share the printout
 * that invoiceOverview builds, while the payments are listed straight from their own table. The
 * invoice totals are taken as stored in the header, and only the amount paid is looked up for each
 * invoice. Customer and payment state do not limit what is gathered: they become a filter when the
 * printout is drawn. A selection with nothing but a period therefore prints every gathered row.
 */
#include "reports/overviews/InvoiceOverviews.h"

#include "core/Station.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/Payments.h"
#include "invoicing/Payments.h"
#include "platform/db/Walk.h"
#include "reports/ColumnList.h"
#include "reports/overviews/Overview.h"

namespace {

using Payment = InvoiceSelection::Payment;

/// Its fields are the columns of the files, in this order.
struct SesFakMem : db::Table {
    SesFakMem() : Table(db::InMemory) {}

    db::Date Vystaveno{this, "Vystaveno"};
    db::Text Faktura{this, "Faktura", 10};
    db::Text Proforma{this, "Proforma", 10};
    db::Text KodOdb{this, "KodOdb", 7};
    db::Text KodOdbPob{this, "KodOdbPob", 3};
    db::Text Nazev{this, "Nazev", 30};
    TotalFields totals{this};
    // Not a field of the header but the result of GetPlacenoFaktura at the time of gathering. The
    // filter by payment compares it with CelkemPC.
    db::Number CelkemPlac{this, "CelkemPlac"};
    db::Text Mena{this, "Mena", 3}; // with Kurz, only of general invoices
    db::Number Kurz{this, "Kurz"};
};

// Leaves the new row unposted, so that the caller can still fill further fields. Each caller has
// to post it before it adds the next one.
void addRow(SesFakMem& row, const InvoiceHeader& invoice) {
    row.append();
    row.Vystaveno = invoice.HLA_DAT;
    row.Faktura = invoice.HLA_DO1;
    row.Proforma = invoice.HLA_DO2;
    row.KodOdb = invoice.HLA_ODB;
    row.KodOdbPob = invoice.HLA_ODP;
    row.Nazev = invoice.HLA_NAC;
    row.totals.CelkemNC = invoice.HLA_NCA.get();
    row.totals.CelkemPC = invoice.HLA_CUH.get();
    row.totals.Zaklad22 = invoice.HLA_Z22.get();
    row.totals.Zaklad05 = invoice.HLA_Z05.get();
    row.totals.Zaklad00 = invoice.HLA_Z00.get();
    row.totals.Dan22 = invoice.HLA_D22.get();
    row.totals.Dan05 = invoice.HLA_D05.get();
    row.totals.HalVyr = invoice.HLA_THV.get();
    row.CelkemPlac = GetPlacenoFaktura(invoice.database(), invoice.HLA_DO1);
}

// Codes are compared without surrounding blanks, so "A12 " selects "A12". A customer that is set
// but blank is still a condition and matches only rows with a blank code.
bool isSelected(const SesFakMem& row, const InvoiceSelection& selection) {
    if (selection.customer && row.KodOdb.trimmed() != selection.customer->trimmed()) return false;
    const bool isPaid = coversTotal(row.CelkemPlac, row.totals.CelkemPC);
    // For Paid the right side is true and for Unpaid it is false, so one comparison serves both:
    // with Unpaid a row passes just when isPaid is false. Any passes before the comparison is
    // reached.
    return selection.payment == Payment::Any || isPaid == (selection.payment == Payment::Paid);
}

void printSelection(Sheet& sheet, db::Database& database, const InvoiceSelection& selection) {
    sheet.font(10);
    // The customer is looked up only if one is selected, which also guards the access to the
    // optional. A code that is not found gives no heading line, but the filter on the rows still
    // applies.
    if (Odberatele customer(database); selection.customer && customer.find(customer.KOD, selection.customer->trimmed()))
        printHeading(sheet, "Obsaženy pouze faktury odběratele " + customer.EXT_NAC.get(), 1);
    if (selection.payment == Payment::Paid) printHeading(sheet, "Pouze zapacené faktury ");
    if (selection.payment == Payment::Unpaid) printHeading(sheet, "Pouze nezapacené faktury ");
}

void listInvoices(Sheet& sheet, SesFakMem& invoice, const InvoiceSelection& selection) {
    const TotalFields& totals = invoice.totals;
    // Replaces the size 10 of the selection lines. The thirteen column widths add up to 26.45,
    // nearly the 26.5 of the credit note list, so widening one column means narrowing another if
    // the table is to stay as wide.
    sheet.font(8);
    ColumnList list(sheet, {{left(1.65), "Datum", invoice.Vystaveno},
                            {left(1.8), "Faktura", invoice.Faktura},
                            {left(5.0), "Odběratel", invoice.Nazev},
                            {left(1.8), "Proforma", invoice.Proforma},
                            {right(1.8), "Cel. Nc", summed(totals.CelkemNC)},
                            {right(1.8), "Cel. PC", summed(totals.CelkemPC)},
                            {right(1.8), "Placeno", summed(invoice.CelkemPlac)},
                            {right(1.8), "Zák 21%", summed(totals.Zaklad22)},
                            {right(1.8), "Zák 15%", summed(totals.Zaklad05)},
                            {right(1.8), "Zák 0%", summed(totals.Zaklad00)},
                            {right(1.8), "Daň 21%", summed(totals.Dan22)},
                            {right(1.8), "Daň 15%", summed(totals.Dan05)},
                            {right(1.8), "Hal.Vyr", summed(totals.HalVyr)}});
    // Set only when the printout is drawn, so whatever reads the table before that gets all rows.
    // The condition refers to the current row of the table and is therefore evaluated anew as the
    // cursor moves.
    invoice.setFilter([&] { return isSelected(invoice, selection); });
    list.rows(invoice);
    list.total(overviewTotal);
}

void listPayments(Sheet& sheet, Vypisy& payment) {
    ColumnList list(sheet, {{left(2.0), "Datum", payment.VYP_DVS},
                            {left(2.0), "Výpis", payment.VYP_DO2},
                            {left(2.0), "Doklad", payment.VYP_DO1},
                            {right(3.0), "Částka", summed(payment.VYP_HOD)}});
    list.rows(payment);
    list.total(overviewTotal);
}

// The selection is copied into the printout, which thus does not depend on the lifetime of the
// argument. Station and rows are held by reference and must outlive the printout.
Printout invoiceOverview(Station& station, SesFakMem& rows, const InvoiceSelection& selection) {
    return {Report::InvoiceOverview, [&station, &rows, selection](Sheet& sheet) {
                beginOverview(sheet, station.database, "Přehled faktur od ", selection.period);
                printSelection(sheet, station.database, selection);
                listInvoices(sheet, rows, selection);
            }};
}

} // namespace

void SesPrehFak(Station& station, InvoiceHeader& invoices, const InvoiceSelection& selection, bool toSpreadsheet) {
    SesFakMem rows;
    // The caller decides the kind of invoice by the table it passes in. The range is set on that
    // very object, not on a copy.
    invoices.setRangeBetween(invoices.DAT, {selection.period.from}, {selection.period.to});
    // The callback gets no row as an argument: addRow reads the one on which the cursor of
    // invoices stands.
    gather(invoices, "Příprava údajů pro sestavu", [&] {
        addRow(rows, invoices);
        rows.post();
    });
    runSummary(station, {rows, "PrehledFaktur.txt", overviewSpreadsheet(toSpreadsheet, "Přehled faktur k ")},
               invoiceOverview(station, rows, selection));
}

void SesPrehFakVol(Station& station, FakVolHla& invoices, Period period, bool toSpreadsheet) {
    SesFakMem rows;
    invoices.setRangeBetween(invoices.DAT, {period.from}, {period.to});
    for (const FakVolHla& invoice : db::each(invoices)) {
        addRow(rows, invoice);
        // Currency and rate have to be set between addRow, which starts the row, and post, which
        // completes it. In SesPrehFak they stay unset.
        rows.Mena = invoice.HLA_MEN;
        rows.Kurz = invoice.HLA_KUR;
        rows.post();
    }
    // The spreadsheet is written also without rows, and a failure to write it ends the overview.
    runSummary(station,
               {rows, "PrehledObecnychFaktur.txt", {.isWanted = toSpreadsheet, .name = "PrehledObecnychFaktur.xls"}},
               invoiceOverview(station, rows, {.period = period}));
}

void SesVyp(Station& station, Period period, bool toSpreadsheet) {
    // No work table is needed here, as the columns are fields of the payments themselves. The
    // range set on the table is what limits both the spreadsheet and the printout, and no text
    // file is named.
    Vypisy payments(station.database);
    payments.setRangeBetween(payments.DAT, {period.from}, {period.to});
    runSummary(station, {.rows = payments, .spreadsheet = overviewSpreadsheet(toSpreadsheet, "Přehled ban.výpisů k ")},
               {Report::PaymentOverview, [&](Sheet& sheet) {
                    beginOverview(sheet, station.database, "Přehled bankovních výpisů od ", period);
                    listPayments(sheet, payments);
                }});
}
