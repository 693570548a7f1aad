/*
 * Builds the credit note overview by copying the notes of a period into an in-memory table and
 * handing that table to runSummary for the text file, the requested spreadsheet and the printout.
 * SesPrehDob drives the steps: gather appends one row for each note in the date range, an index is
 * then chosen, and listCreditNotes walks the rows in the order of that index. The index has to
 * match the order asked for, since the sums by customer need the rows of one customer to stand
 * together. The amounts are computed for each note through HlaHod and not copied from header
 * fields.
 */
#include "core/Rounding.h"
#include "core/tables/Invoices.h"
#include "invoicing/TaxDocuments.h"
#include "reports/ColumnList.h"
#include "reports/overviews/InvoiceOverviews.h"
#include "reports/overviews/Overview.h"

namespace {

struct SesDobMem : db::Table {
    SesDobMem() : Table(db::InMemory) {}

    db::Date Vystaveno{this, "Vystaveno"};
    db::Text Dobropis{this, "Dobropis", 10};
    db::Text Faktura{this, "Faktura", 10}; // the invoice that it corrects
    db::Text KodOdb{this, "KodOdb", 7};
    db::Text KodOdbPob{this, "KodOdbPob", 3};
    db::Text Nazev{this, "Nazev", 30};
    TotalFields totals{this};

    db::Index byNumber{this, "Doklad", {Dobropis}};
    // The note number comes second in the key, so the notes of one customer follow each other by
    // number.
    db::Index byCustomer{this, "Odberatel", {KodOdb, Dobropis}};
};

void gather(Station& station, Period period, SesDobMem& rows) {
    Dobropisy note(station.database);
    note.setRangeBetween(note.DAT, {period.from}, {period.to});
    for (bool onRow = note.first(); onRow; onRow = note.next()) {
        rows.append();
        rows.Vystaveno = note.HLA_DAT;
        rows.Dobropis = note.HLA_DO1;
        rows.Faktura = note.HLA_DO2;
        rows.KodOdb = note.HLA_ODB;
        rows.KodOdbPob = note.HLA_ODP;
        rows.Nazev = note.HLA_NAC;
        const DocumentTotals totals =
            HlaHod(station, note.HLA_DO1, DocumentKind::CreditNote, taxDocumentPriceMode(station.database, note));
        rows.totals.set(totals);
        // Replaces the rounding that set() has just taken from FHV, so it has to stay after that
        // call. The base is the sum of all three rates, while the two taxes are handed over
        // separately.
        rows.totals.HalVyr = TaxTotals{.base = totals.Z00 + totals.Z05 + totals.Z22,
                                       .reducedTax = totals.D05,
                                       .highTax = totals.D22,
                                       .deduction = totals.SBD,
                                       .due = totals.PCA}
                                 .printedRounding();
        rows.post();
    }
}

// The captions name fixed VAT rates, whatever rates are configured.
void listCreditNotes(Sheet& sheet, SesDobMem& note, OverviewOrder order) {
    const TotalFields& totals = note.totals;
    ColumnList list(sheet,
                    {{left(1.75), "Datum", note.Vystaveno},
                     {left(2.0), "Dobropis", note.Dobropis},
                     {left(5.0), "Odběratel", note.Nazev},
                     {left(1.75), "Faktura", note.Faktura},
                     {right(2.0), "Cel. Nc", summed(totals.CelkemNC)},
                     {right(2.0), "Cel. PC", summed(totals.CelkemPC)},
                     {right(2.0), "Zák 21%", summed(totals.Zaklad22)},
                     {right(2.0), "Zák 15%", summed(totals.Zaklad05)},
                     {right(2.0), "Zák 0%", summed(totals.Zaklad00)},
                     {right(2.0), "Daň 21%", summed(totals.Dan22)},
                     {right(2.0), "Daň 15%", summed(totals.Dan05)},
                     {right(2.0), "Hal.Vyr", summed(totals.HalVyr)}},
                    {.repeatsCaptions = true});
    // The group goes by the customer's code, so two customers with the same name get separate
    // sums. By number there is no group, as the notes of one customer may then lie scattered.
    if (order == OverviewOrder::ByPartner) list.groupBy(note.KodOdb, [](const QString&) { return "Celkem odběratel"; });
    for (bool onRow = note.first(); onRow; onRow = note.next()) {
        // A full page ends before the sum of a group, not after it.
        list.breakPageIfFull();
        list.row();
    }
    list.total(overviewTotal);
}

} // namespace

void SesPrehDob(Station& station, OverviewOrder order, Period period, bool toSpreadsheet) {
    SesDobMem rows;
    gather(station, period, rows);
    rows.use(order == OverviewOrder::ByPartner ? rows.byCustomer : rows.byNumber);

    // The printout refers to the local table, the order and the period by reference, so it must
    // not be kept beyond this call.
    runSummary(station,
               {.rows = rows,
                .textFile = "PrehledDobropisu.txt",
                .spreadsheet = overviewSpreadsheet(toSpreadsheet, "Přehled Dobropisů k "),
                .asksReportSetup = true},
               {Report::CreditNoteOverview, [&](Sheet& sheet) {
                    beginOverview(sheet, station.database, "Přehled dobropisů od ", period);
                    listCreditNotes(sheet, rows, order);
                }});
}
