/*
 * Fills one in-memory table from either of two sources and prints it in one layout. The property
 * listing joins the journal sums of the period with the opening stock in a single query; the free
 * listing walks the item cards and stores the free pieces in the field that otherwise holds the
 * movement. SKL_STA adds opening and movement for both, so drawing need not know the source.
 * SestavaS writes the files in card order first and then picks the index for printing.
 */
#include "reports/stock/StockAtDate.h"

#include "catalogue/ItemCards.h"
#include "core/tables/Stock.h"
#include "platform/system/Progress.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"

namespace {

struct KartaPohyb : db::Table {
    KartaPohyb() : Table(db::InMemory) {}

    db::Text POH_KAV{this, "POH_KAV", 6};
    db::Text POH_IND{this, "POH_IND", 3};
    db::Number POH_KUS{this, "POH_KUS"};
    db::Number POH_SNC{this, "POH_SNC"};
    db::Text SOR_NAC{this, "SOR_NAC", 40};
    db::Number SOR_PLO{this, "SOR_PLO", "Plocha"};
    db::Number SOR_PC1{this, "SOR_PC1"};
    // An opening of 10 and a movement of -3 give 7. Rows of free pieces do not set POH_POC, so for
    // them the sum rests on an unset number counting as 0.
    db::Calculated SKL_STA{this, "SKL_STA", [this] { return POH_POC + POH_KUS; }}; // at the date
    db::Integer SKL_BLO{this, "SKL_BLO"};
    db::Number POH_POC{this, "POH_POC"}; // at the opening of the year
    db::Text SOR_DRU{this, "SOR_DRU", 3};
    db::Text SOR_PSK{this, "SOR_PSK", 3};
    db::Text SOR_SKU{this, "SOR_SKU", 3};
    db::Number SOR_PUJ{this, "SOR_PUJ"};
    db::Number POH_ZNC{this, "POH_ZNC"};
    db::Number POH_ZPC{this, "POH_ZPC"};

    db::Index KAR{this, "KAR", {POH_KAV, POH_IND}};
    db::Index NAC{this, "NAC", {SOR_NAC}, db::CzechOrder};
};

/// The fields of the card that every row copies, when the card is there.
db::Sql cardColumns(const Sortiment& item) {
    return db::list(item.SOR_KAV, item.SOR_NAC, item.SOR_PC1, item.SOR_DRU, item.SOR_PSK, item.SOR_SKU, item.SOR_PUJ,
                    item.SOR_PLO);
}

// `column` is where the fields of cardColumns begin in the record, and the offsets follow the
// order of that list: change both together. A null card number there means that the join found no
// card, and the descriptive fields stay unset.
void describe(KartaPohyb& row, const db::Record& record, int column) {
    if (record.isNull(column)) return;
    row.SOR_NAC = record.text(column + 1);
    row.SOR_PC1 = record.number(column + 2);
    row.SOR_DRU = record.text(column + 3);
    row.SOR_PSK = record.text(column + 4);
    row.SOR_SKU = record.text(column + 5);
    row.SOR_PUJ = record.number(column + 6);
    row.SOR_PLO = record.number(column + 7);
}

// Copies the same fields as the overload for a record, from the card that the walk stands on. Both
// leave the card number to the caller.
void describe(KartaPohyb& row, const Sortiment& item) {
    row.SOR_NAC = item.SOR_NAC;
    row.SOR_PC1 = item.SOR_PC1;
    row.SOR_DRU = item.SOR_DRU;
    row.SOR_PSK = item.SOR_PSK;
    row.SOR_SKU = item.SOR_SKU;
    row.SOR_PUJ = item.SOR_PUJ;
    row.SOR_PLO = item.SOR_PLO;
}

/// A row for each variant that moved in the period, with its sums, and one for each other variant that the year
/// opened with. One query sums the journal by variant and joins what it has with all the variants.
void gatherProperty(db::Database& database, KartaPohyb& rows, Period period) {
    const DenikPujc journal(database);
    const Sklad variant(database);
    const Sortiment item(database);

    db::Sql sums("SELECT");
    // Codes that share a key fall into one group, and MIN picks one of their spellings for print.
    sums << journal.DEN_KAV.key() << "AS kav," << journal.DEN_IND.key() << "AS ind, MIN(" << journal.DEN_KAV
         << ") AS card, MIN(" << journal.DEN_IND << ") AS variant, SUM(" << journal.DEN_KUS << ") AS pieces, SUM("
         << journal.DEN_HPC << ") AS sale, SUM(" << journal.DEN_HNC << ") AS stock FROM" << journal;
    sums << "WHERE" << journal.DEN_DAT.atLeast(period.from) << "AND" << journal.DEN_DAT.atMost(period.to);
    sums << "GROUP BY" << journal.DEN_KAV.key() << "," << journal.DEN_IND.key();

    // The order is that of the select list below. VariantFound is the card number on the variant's
    // side, null when the journal names a variant that Sklad lacks. CardFields must stay last, as
    // the columns of cardColumns start there.
    enum { Moved, Card, Variant, Count, SaleValue, StockValue, VariantFound, Opening, Price, CardFields };
    db::Sql query("SELECT m.kav, COALESCE(m.card,");
    query << variant.SKL_KAV << "), COALESCE(m.variant," << variant.SKL_IND << "), m.pieces, m.sale, m.stock,"
          << db::list(variant.SKL_KAV, variant.SKL_POP, variant.SKL_SNC) << "," << cardColumns(item);
    // The full join keeps a variant without movement as well as a movement without a variant;
    // COALESCE above takes the codes from the side that is there.
    query << "FROM (" << sums << ") AS m FULL JOIN" << variant << "ON m.kav =" << variant.SKL_KAV.key()
          << "AND m.ind =" << variant.SKL_IND.key();
    query << "LEFT JOIN" << item << "ON" << item.SOR_KAV.key() << "= COALESCE(m.kav," << variant.SKL_KAV.key() << ")";
    // A variant that moved stays even if its pieces add up to 0. One that did not move needs an
    // opening above 0: with 5 it is listed, with 0 it is not.
    query << "WHERE m.kav IS NOT NULL OR" << variant.SKL_POP << "> 0";

    sys::Progress progress(sys::Work::Report, "Zjištování pohybu na skladě.", 1);
    const std::vector<db::Record> records = database.select(query);
    // The query counted as a single step; from here the bar runs over the records found.
    progress.restart("Zjištování zásoby skladu.", qint64(records.size()));
    for (const db::Record& record : records) {
        progress.step();
        rows.append();
        rows.POH_KAV = record.text(Card);
        rows.POH_IND = record.text(Variant);
        rows.POH_KUS = record.number(Count);
        rows.POH_ZPC = record.number(SaleValue);
        rows.POH_ZNC = record.number(StockValue);
        // Without a variant there is neither opening nor price to copy, and the stock comes from
        // the movement alone.
        if (!record.isNull(VariantFound)) {
            rows.POH_POC = record.number(Opening);
            rows.POH_SNC = record.number(Price);
        }
        describe(rows, record, CardFields);
        rows.post();
    }
}

void gatherFree(db::Database& database, KartaPohyb& rows, bool listsNoStock) {
    Sortiment items(database);
    gather(items, "Zjištování pohybu na skladě.", [&] {
        const double free = piecesInStore(items);
        // Zero or negative free pieces drop the card unless the caller lists cards without stock.
        if (free <= 0 && !listsNoStock) return;
        rows.append();
        rows.POH_KAV = items.SOR_KAV;
        rows.POH_KUS = free;
        describe(rows, items);
        rows.post();
    });
}

void drawStockAtDate(Sheet& sheet, const QString& department, KartaPohyb& rows, QDate day, bool listsNoStock) {
    beginReport(sheet);
    printHeading(sheet, "Sestava skladu " + department.trimmed() + " k " + text::date(day));
    sheet.font(9);
    const auto price = [&] {
        // The price is the value moved divided by the pieces moved: 300 over 4 pieces gives 75.
        // When the pieces add up to 0, which would divide by zero, or the stock at the date is 0,
        // the variant's own price is shown.
        return rows.SKL_STA != 0 && rows.POH_KUS != 0 ? rows.POH_ZNC / rows.POH_KUS : rows.POH_SNC.get();
    };
    ColumnList list(sheet,
                    {{left(2.0), "Karta", [&] { return rows.POH_KAV.get() + '/' + rows.POH_IND; }},
                     {left(6.0), "Název skladové položky", rows.SOR_NAC},
                     {left(1.2), "Druh", rows.SOR_DRU},
                     {left(1.2), "Skup.", rows.SOR_SKU},
                     {left(1.2), "PSkp.", rows.SOR_PSK},
                     {right(2.0), "Skl.cena", amount(price)},
                     {right(3.0), "Zásoba", amount(rows.SKL_STA, 3)},
                     {right(3.0), "Zatížení", amount(rows.POH_ZNC)}},
                    {.blankLinesAfterCaptions = 1, .blankLinesOnTop = 1, .repeatsCaptions = true});
    double value = 0;
    for (bool onRow = rows.first(); onRow; onRow = rows.next()) {
        // Added before the test below, so a row left out of the print for its zero stock still
        // counts in the closing value.
        value += rows.POH_ZNC;
        if (rows.SKL_STA != 0 || listsNoStock) list.row();
    }
    sheet.newLine();
    // The closing line appears only for a value other than 0, so a listing of free pieces, which
    // sets no value, should end without it.
    if (value != 0) printHeading(sheet, "Celková skladová zásoba na skladě je " + money(value, 12), 1);
}

} // namespace

void SestavaS(Station& station, StockListing listing, StockOrder order, Period period, bool toSpreadsheet) {
    // The configuration has a say only in the order by card; by name, rows without stock are not
    // printed whatever it holds.
    const bool listsNoStock = order == StockOrder::ByCard && station.configuration.traits().listsNoStockByCard;
    KartaPohyb rows;
    if (listing == StockListing::Property)
        gatherProperty(station.database, rows, period);
    else
        gatherFree(station.database, rows, listsNoStock);

    // The files come out by card and variant in both print orders, so this index must be in use
    // while they are written and the print order set after them.
    rows.use(rows.KAR);
    saveTextFile(station, rows, "SestavaSkladu.txt");
    saveSpreadsheet(station, rows, {toSpreadsheet, datedSpreadsheet("Sestava skladu k ")});
    rows.use(order == StockOrder::ByCard ? rows.KAR : rows.NAC);
    runSummary(station, {.rows = rows, .asksDestination = true},
               {Report::StockAtDate, [&](Sheet& sheet) {
                    drawStockAtDate(sheet, departmentName(station.database), rows, period.to, listsNoStock);
                }});
}
