/*
 * Prints the item cards of the store in three ways: the current stock, the cards below their
 * minimum, and the stock converted to area. The first two walk the item table while drawing and
 * pick the cards there, in the order of the index set by the entry function. The third copies the
 * chosen cards into a work table first, since it is saved and printed in two different orders.
 * CardChoice::takes decides on the cards for the first and the third.
 */
#include "reports/stock/CurrentStock.h"

#include "catalogue/ItemCards.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "reports/CardAreas.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"

namespace {

// The columns read the card on which item stands, so the loop moves that same object, and a card
// that is not chosen is passed over without a row.
void drawCurrentStock(Sheet& sheet, Sortiment& item, const CardChoice& choice) {
    beginReport(sheet);
    printHeading(sheet, "Sestava skladu " + departmentName(item.database()).trimmed());
    sheet.font(9);
    ColumnList list(sheet,
                    {{left(2.0), "Karta", item.SOR_KAV},
                     {left(6.0), "Název skladové položky", item.SOR_NAC},
                     {left(1.2), "Druh", item.SOR_DRU},
                     {left(1.2), "Skup.", item.SOR_SKU},
                     {left(1.2), "PSkp.", item.SOR_PSK},
                     {right(2.0), "Zásoba", amount(item.SOR_MAJ, 3)},
                     {right(2.0), "Půjčeno", amount(item.SOR_PUJ, 3)},
                     {right(2.0), "Na skladě", amount([&] { return piecesInStore(item); }, 3)}},
                    {.blankLinesAfterCaptions = 1, .blankLinesOnTop = 1, .repeatsCaptions = true});
    for (bool onRow = item.first(); onRow; onRow = item.next())
        if (choice.takes(item)) list.row();
}

void drawBelowMinimum(Sheet& sheet, Sortiment& item) {
    beginReport(sheet);
    printHeading(sheet, "Sestava podlimitních zásob skladu " + departmentName(item.database()).trimmed() + " k " +
                            text::date(sys::today()));
    sheet.font(9);
    ColumnList list(sheet,
                    {{left(2.0), "Karta", item.SOR_KAV},
                     {left(6.0), "Název skladové položky", item.SOR_NAC},
                     {right(2.0), "Min zás.", amount(item.SOR_MIP, generalForm)},
                     {right(3.0), "Zásoba", amount(item.SOR_VOL, 3)},
                     {right(3.0), "Diference", amount([&] { return item.SOR_VOL - item.SOR_MIP; }, 3)},
                     {right(2.0), "Půjčeno", amount(item.SOR_PUJ, generalForm)}},
                    {.shadedCaptions = true, .blankLinesAfterCaptions = 1, .repeatsCaptions = true});
    for (bool onRow = item.first(); onRow; onRow = item.next())
        if (item.SOR_MIP > item.SOR_VOL) list.row();
}

void drawStockAsArea(Sheet& sheet, SesPLOKod& area) {
    beginReport(sheet, 10);
    sheet.font(12);
    sheet.printAt(2.0, "Přepočet zásoby skladu na plochu k datu " + text::date(sys::today()));
    sheet.newLine();
    sheet.font(10);
    ColumnList list(sheet,
                    {{left(2.0).at(2.0), "Karta", area.SES_KAV},
                     {left(7.0), "Název položky ", area.SES_NAC},
                     {right(2.0), "Zásoba", amount(area.SES_STA, generalForm)},
                     {right(2.0), "Skup.", area.SES_SKU},
                     {right(2.0), "PLO", amount(area.SES_PLO, generalForm)},
                     {right(2.0), "PLO Cel", summed(area.SES_CEL, generalForm)}},
                    {.shadedCaptions = true,
                     .fewestLinesLeft = 5,
                     .breaksAfterRow = true,
                     .blankLinesOnTop = 0,
                     .repeatsCaptions = true});
    // A group sum closes when SES_SKU changes, so the caller must have put the table on the SKU
    // index; in card order the same group would come up several times.
    list.groupBy(area.SES_SKU, [](const QString&) { return "Celkem za skupinu"; });
    list.rows(area);
    list.total("Celkem za sestavu");
}

} // namespace

// The code matters only for OfKind and OfGroup. InStore needs more than 0 pieces by piecesInStore,
// so a card with everything lent out is not taken.
bool CardChoice::takes(const Sortiment& item) const {
    switch (variant) {
    case All: return true;
    case InStore: return piecesInStore(item) > 0;
    case OfKind: return item.SOR_DRU.get() == code;
    case OfGroup: return item.SOR_SKU.get() == code;
    }
    // Reached only if variant holds a number outside the enumeration; such a choice takes no card.
    return false;
}

// The whole table goes to runSummary as its rows, and the choice acts only inside the drawing.
void SesAktStavSkl(Station& station, const CardChoice& choice) {
    Sortiment items(station.database);
    items.use(items.NAC);
    runSummary(station, {.rows = items},
               {Report::CurrentStock, [&](Sheet& sheet) { drawCurrentStock(sheet, items, choice); }});
}

void PodlimitZas(Station& station) {
    Sortiment items(station.database);
    items.use(items.KAV);
    runSummary(station, {.rows = items},
               {Report::StockBelowMinimum, [&](Sheet& sheet) { drawBelowMinimum(sheet, items); }});
}

void SesPloSkl(Station& station, const CardChoice& choice) {
    SesPLOKod area;
    Sortiment items(station.database);
    for (const Sortiment& item : db::each(items, items.KAV)) {
        if (!choice.takes(item)) continue;
        area.append();
        area.describe(item);
        // SES_PLO takes SOR_PLO here, while the rental analysis fills the same field of this
        // shared table from SOR_OTV.
        area.SES_PLO = item.SOR_PLO;
        area.SES_POC = item.SOR_MAJ;
        // SES_POC gets the whole stock of the card and SES_STA only the pieces in the store, which
        // is the quantity printed.
        area.SES_STA = piecesInStore(item);
        area.post();
    }
    // The text file is saved in card order, and the switch to SKU must follow it and come before
    // runSummary, whose drawing needs the groups together.
    area.use(area.KAV);
    saveTextFile(station, area, "StavSkladu.txt");
    area.use(area.SKU);
    // The spreadsheet flag is fixed to true, so the caller has no choice about it, unlike in the
    // reports that take toSpreadsheet.
    runSummary(station, {.rows = area, .spreadsheet = {true, "StavSkladu.xls"}},
               {Report::StockAsArea, [&](Sheet& sheet) { drawStockAsArea(sheet, area); }});
}
