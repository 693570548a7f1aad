/*
 * Prints the open damage lines that belong to one repair shop and hands the drawing to runSummary.
 * The columns are bound to the fields of the same table object that the drawing walks, so a
 * printed row shows the record the walk stands on.
 */
#include "reports/rental/DamagedItems.h"

#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "platform/db/Walk.h"
#include "reports/Listing.h"
#include "reports/Summary.h"
#include "reports/documents/Blocks.h"

namespace {

void listDamagedItems(Sheet& sheet, PujcBlokPol& lines, const QString& repairShop) {
    beginListing(sheet, "Výpis otevřených - nepřevedených poškození zboží ");
    printTitle(sheet, "Pouze za typ opravy " + repairShop);
    sheet.newLine();
    sheet.font(11);
    sheet.newLine(2);
    ColumnList list = listing(sheet, {{left(3.0).at(1.0), "Doklad", lines.BLO_DOK},
                                      {left(2.0), "Karta", lines.BLO_KAV},
                                      {left(5.0), "Název položky", lines.BLO_NAC},
                                      {right(3.0), "Počet kusů", amount(lines.BLO_KUS, generalForm)},
                                      {right(3.0), "Typ opravy", lines.BLO_OPR}});
    // The filter works while drawing: a line whose BLO_KUS is 0 or less is stepped over, and the
    // table given to runSummary stays unfiltered.
    for (const PujcBlokPol& line : db::each(lines, lines.DO1))
        if (line.isDamage() && line.BLO_KUS > 0 && line.BLO_OPR.get() == repairShop) list.row();
}

} // namespace

void SestavaOrevrenychReklamaci(Station& station, const QString& repairShop) {
    // The drawing lambda holds a reference to this table, so it has to live until runSummary is
    // done.
    PujcBlokPol lines(station.database);
    runSummary(station, {.rows = lines},
               {Report::OpenDamagedItems, [&](Sheet& sheet) { listDamagedItems(sheet, lines, repairShop); }});
}
