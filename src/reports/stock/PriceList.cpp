/*
 * Walks the item cards in the order of the KAV index and prints a row for each, working out its
 * price in the chosen list while the row is drawn. Summary, column list and price lambda share one
 * Sortiment, so the price belongs to the card that the walk stands on.
 */
#include "reports/stock/PriceList.h"

#include "catalogue/Prices.h"
#include "core/tables/Stock.h"
#include "platform/system/Clock.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"

namespace {

void drawPriceList(Sheet& sheet, Sortiment& item, const QString& letter) {
    beginReport(sheet);
    printHeading(sheet, "Ceník " + letter + " sortimentu skladu " + departmentName(item.database()).trimmed() + " k " +
                            text::date(sys::today()));

    // Captures the sheet by reference, so the page number is read when the foot is printed and not
    // when the list is set up.
    const auto announceNextPage = [&] {
        sheet.newLine(2);
        sheet.row({QString(continuedOnNextPage).arg(sheet.pageNumber())});
    };
    sheet.font(9);
    ColumnList list(sheet,
                    {{left(2.0), "Karta", item.SOR_KAV},
                     {left(6.0), "Název skladové položky", item.SOR_NAC},
                     {right(1.5), "Druh", item.SOR_DRU},
                     {right(1.5), "Skupina", item.SOR_SKU},
                     {right(5.0), "Výrobce", item.SOR_VYR},
                     {right(2.0), "Cena", amount([&] { return priceOf(item, letter); })}},
                    {.shadedCaptions = true,
                     .blankLinesAfterCaptions = 1,
                     .fewestLinesLeft = 5,
                     .pageFoot = announceNextPage,
                     .repeatsCaptions = true});
    // A letter for which priceListIndex yields nothing leaves the heading without item rows.
    if (priceListIndex(letter)) list.rows(item);
}

} // namespace

void SesCenik(Station& station, const QString& letter, bool toSpreadsheet) {
    Sortiment items(station.database);
    items.use(items.KAV);
    runSummary(station, {.rows = items, .spreadsheet = {toSpreadsheet, datedSpreadsheet("Sortiment k ")}},
               {Report::PriceList, [&](Sheet& sheet) { drawPriceList(sheet, items, letter); }});
}
