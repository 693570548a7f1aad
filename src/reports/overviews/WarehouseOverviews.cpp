/*
 * Produces the overviews of issue slips, receipts and deliveries in a period. Each public function
 * opens its kind of document and an in-memory table, and gatherDocuments fills that table, calling
 * back for the fields that differ between the kinds. Issue slips and deliveries then choose an
 * index, which fixes the order of the rows and must suit the grouping of the layout. Finally
 * runSummary gets the table with the names of its files and a callback that draws the list. The
 * totals are computed for each document through HlaHodPujc, not copied from the header.
 */
#include "reports/overviews/WarehouseOverviews.h"

#include "catalogue/Prices.h"
#include "core/tables/WarehouseHeaders.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"
#include "reports/overviews/Overview.h"

namespace {

// ---- The work tables. Their fields are the columns of the files, in this order.

struct SesVydMem : db::Table {
    SesVydMem() : Table(db::InMemory) {}

    db::Date Vystaveno{this, "Vystaveno"};
    db::Text Vydejka{this, "Vydejka", 10};
    db::Text KodOdb{this, "KodOdb", 4}; // the receiving unit
    db::Text Nazev{this, "Nazev", 30};
    db::Text Objednavka{this, "Objednavka", 10};
    TotalFields totals{this};

    // The key is the unit alone, which is enough to keep the slips of a unit together for its sum.
    // It says nothing about their order within the unit.
    db::Index Odberatel{this, "Odberatel", {KodOdb}};
};

// Has no index of its own, so the receipts are listed as they were gathered, by date.
struct SesPriMem : db::Table {
    SesPriMem() : Table(db::InMemory) {}

    db::Date Vystaveno{this, "Vystaveno"};
    db::Text Prijemka{this, "Prijemka", 10};
    db::Text Vydejka{this, "Vydejka", 10};
    db::Text KodOdb{this, "KodOdb", 4}; // the sending unit
    db::Text Nazev{this, "Nazev", 30};
    TotalFields totals{this};
};

struct SesDodMem : db::Table {
    SesDodMem() : Table(db::InMemory) {}

    db::Date Vystaveno{this, "Vystaveno"};
    db::Text Doklad{this, "Doklad", 10};
    db::Text TypDod{this, "TypDod", 2}; // always empty
    db::Text FakDod{this, "FakDod", 10};
    db::Text KodDod{this, "KodDod", 6};
    db::Text Nazev{this, "Nazev", 30};
    // Members are initialised in the order of their declaration, and each field enters the table
    // as it is constructed. Moving this line below totals would therefore move its column behind
    // the eight totals in the files.
    db::Number CelFac{this, "CelFac"}; // the total of the supplier's invoice
    TotalFields totals{this};

    db::Index byNumber{this, "Doklad", {Doklad}};
    // The document number follows the supplier, so the deliveries of one supplier are listed by
    // number.
    db::Index bySupplier{this, "KodDod", {KodDod, Doklad}};
};

/// A row for each document of the period, by date. `describe` fills what is particular to the kind.
template <class Rows>
void gatherDocuments(Station& station, WarehouseHeader& header, DocumentKind kind, Period period, Rows& row,
                     const std::function<void()>& describe) {
    // The header is the caller's own table seen through its base type. The callback refers to the
    // same object, so both read the same row while the loop moves the cursor.
    header.setRangeBetween(header.DAT, {period.from}, {period.to});
    for (bool onRow = header.first(); onRow; onRow = header.next()) {
        row.append();
        row.Vystaveno = header.HLA_DAT;
        row.Nazev = header.HLA_NAC;
        // Asks for the totals by document number and kind, with the price mode of the warehouse,
        // and copies them into all eight total fields.
        row.totals.set(HlaHodPujc(station, header.HLA_DO1, kind, warehousePriceMode(station)));
        // Has to run between append and post, because it writes into the row that has been
        // started. A callback that posted or moved the cursor would break the loop.
        describe();
        row.post();
    }
}

// ---- The layouts. Their captions name fixed VAT rates, whatever rates are configured.

/// What issue slips and receipts have after the columns of their own.
std::vector<ListColumn> withTransferTotals(std::vector<ListColumn> columns, const TotalFields& totals) {
    // The columns come in by value, so the list of the caller's own columns is extended here and
    // handed back. The eight totals always stand last, and with either caller's four columns,
    // 10.15 wide, the table comes to 26.15.
    columns.insert(columns.end(), {{right(2.0), "Cel. Nc", summed(totals.CelkemNC)},
                                   {right(2.0), "Cel. PC", summed(totals.CelkemPC)},
                                   {right(2.0), "Zák 20%", summed(totals.Zaklad22)},
                                   {right(2.0), "Zák 10%", summed(totals.Zaklad05)},
                                   {right(2.0), "Zák 0%", summed(totals.Zaklad00)},
                                   {right(2.0), "Daň 20%", summed(totals.Dan22)},
                                   {right(2.0), "Daň 10%", summed(totals.Dan05)},
                                   {right(2.0), "Hal.Vyr", summed(totals.HalVyr)}});
    return columns;
}

void listIssueSlips(Sheet& sheet, SesVydMem& slip) {
    ColumnList list(sheet, withTransferTotals({{left(1.75), "Datum", slip.Vystaveno},
                                               {left(1.95), "Výdejka", slip.Vydejka},
                                               {left(4.7), "Na sklad", slip.Nazev},
                                               {left(1.75), "Objednávka", slip.Objednavka}},
                                              slip.totals));
    // A new group starts when the unit's code changes, so the rows must come in the order of the
    // Odberatel index, which SesPrehVyd selects beforehand. The caption of the sum shows the code,
    // not the name.
    list.groupBy(slip.KodOdb, [](const QString& unit) { return "Celkem za " + unit; });
    list.rows(slip);
    list.total(overviewTotal);
}

void listReceipts(Sheet& sheet, SesPriMem& receipt) {
    ColumnList list(sheet, withTransferTotals({{left(1.75), "Datum", receipt.Vystaveno},
                                               {left(1.95), "Příjemka", receipt.Prijemka},
                                               {left(4.7), "Ze skladu", receipt.Nazev},
                                               {left(1.75), "Výdejka", receipt.Vydejka}},
                                              receipt.totals));
    // Without a group the order of the rows does not matter to the sums, and there is only the
    // total at the end.
    list.rows(receipt);
    list.total(overviewTotal);
}

void listDeliveries(Sheet& sheet, SesDodMem& delivery, OverviewOrder order) {
    const TotalFields& totals = delivery.totals;
    // The last column is computed while printing and is no field of the table, so the files do not
    // contain it. With a supplier's invoice of 1050 and goods of 1000 at stock prices it shows 50,
    // and it turns negative when the invoice is the lower one.
    ColumnList list(sheet,
                    {{left(1.75), "Datum", delivery.Vystaveno},
                     {left(2.0), "Doklad", delivery.Doklad},
                     {left(4.0), "Dodavatel", delivery.Nazev},
                     {left(1.75), "Fakt.dod.", delivery.FakDod},
                     {right(1.85), "Cel. Nc", summed(totals.CelkemNC)},
                     {right(1.85), "Cel. PC", summed(totals.CelkemPC)},
                     {right(1.85), "Zák 21%", summed(totals.Zaklad22)},
                     {right(1.85), "Zák 15%", summed(totals.Zaklad05)},
                     {right(1.85), "Zák 0%", summed(totals.Zaklad00)},
                     {right(1.85), "Daň 21%", summed(totals.Dan22)},
                     {right(1.85), "Daň 15%", summed(totals.Dan05)},
                     {right(1.85), "Cel.fakt.", summed(delivery.CelFac)},
                     {right(1.85), "Diference", summed([&] { return delivery.CelFac - totals.CelkemNC; })}},
                    {.repeatsCaptions = true});
    // Grouping is set up before the first row and only for the order by supplier. By number, the
    // deliveries of a supplier may be scattered, and each change of code would start another
    // group.
    if (order == OverviewOrder::ByPartner)
        list.groupBy(delivery.KodDod, [](const QString&) { return "Celkem dodavatel "; });
    for (bool onRow = delivery.first(); onRow; onRow = delivery.next()) {
        // Here a full page ends before the sum of a group, not after it.
        list.breakPageIfFull();
        list.row();
    }
    list.total(overviewTotal);
}

} // namespace

void SesPrehVyd(Station& station, Period period, bool toSpreadsheet) {
    VydejkyPujc slip(station.database);
    SesVydMem rows;
    // The callback reads the slip under the cursor. Here HLA_ORG supplies the code by which the
    // list is grouped, and HLA_DO2 the order number.
    gatherDocuments(station, slip, DocumentKind::Issue, period, rows, [&] {
        rows.Vydejka = slip.HLA_DO1;
        rows.KodOdb = slip.HLA_ORG;
        rows.Objednavka = slip.HLA_DO2;
    });
    // Selected after gathering and before runSummary, so the rows are already sorted by unit when
    // the list is drawn.
    rows.use(rows.Odberatel);

    runSummary(station, {rows, "PrehledVydejek.txt", overviewSpreadsheet(toSpreadsheet, "Přehled výdejek k ")},
               {Report::IssueSlipOverview, [&](Sheet& sheet) {
                    beginOverview(sheet, station.database, "Přehled výdejek od ", period);
                    listIssueSlips(sheet, rows);
                }});
}

void SesPrehPri(Station& station, Period period, bool toSpreadsheet) {
    PrijemkyPujc receipt(station.database);
    SesPriMem rows;
    gatherDocuments(station, receipt, DocumentKind::Receipt, period, rows, [&] {
        rows.Prijemka = receipt.HLA_DO1;
        // On a receipt HLA_DO2 holds the number of the issue slip, whereas on an issue slip the
        // same field holds the order.
        rows.Vydejka = receipt.HLA_DO2;
        rows.KodOdb = receipt.HLA_ORG;
    });

    runSummary(station, {rows, "PrehledPrijemek.txt", overviewSpreadsheet(toSpreadsheet, "Přehled příjemek k ")},
               {Report::ReceiptOverview, [&](Sheet& sheet) {
                    beginOverview(sheet, station.database, "Přehled příjemek od ", period);
                    listReceipts(sheet, rows);
                }});
}

void SesPrehPRD(Station& station, OverviewOrder order, Period period, bool toSpreadsheet) {
    DodavkyPujc delivery(station.database);
    SesDodMem rows;
    gatherDocuments(station, delivery, DocumentKind::Delivery, period, rows, [&] {
        rows.Doklad = delivery.HLA_DO1;
        rows.FakDod = delivery.HLA_DO2;
        // In a delivery's header HLA_ODB holds the supplier's code, although invoices use this
        // field for the customer.
        rows.KodDod = delivery.HLA_ODB;
        rows.CelFac = delivery.HLA_FAC;
    });
    // Must agree with the order that is passed on to listDeliveries: its sums by supplier are
    // right only if bySupplier is in use.
    rows.use(order == OverviewOrder::ByPartner ? rows.bySupplier : rows.byNumber);

    // The spreadsheet shares its name with that of the invoice overview, and replaces it.
    runSummary(station, {rows, "PrehledDodavek.txt", overviewSpreadsheet(toSpreadsheet, "Přehled faktur k ")},
               {Report::DeliveryOverview, [&](Sheet& sheet) {
                    beginOverview(sheet, station.database, "Přehled dodávek od ", period);
                    listDeliveries(sheet, rows, order);
                }});
}
