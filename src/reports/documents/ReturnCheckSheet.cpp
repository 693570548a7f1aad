/*
 * Lists the pieces of one customer's branch whose SKL_KUS is above 0 and ends with their sum. The
 * lambda reads the tables and the clock when the sheet is drawn, so the rows and the time in the
 * title belong to that moment. It holds copies of both codes but only a reference to the database,
 * which must therefore outlive the printout.
 */
#include "reports/documents/ReturnCheckSheet.h"

#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "reports/documents/Blocks.h"

namespace {

void printSite(Sheet& sheet, db::Database& database, const QString& customerCode, const QString& branchCode) {
    Odberatele customer(database);
    customer.setRange(customer.KOD, customerCode);
    OdbPob branch(database);
    branch.setRange(branch.KOD, customerCode, branchCode);

    printHeading(sheet, "Číslo Stavby " + branch.POS_ZAK.get(), 1);
    printHeading(sheet, "Účet stavy   " + branch.POS_PO1.get(), 1);
    printHeading(sheet, "Název odběratele " + customer.EXT_NAC.get(), 1);
    printHeading(sheet, "Název stavby " + branch.POS_FIR.get(), 3);
}

void printMarkedPieces(Sheet& sheet, db::Database& database, const QString& customer, const QString& branch) {
    const Stops stops = Stops(leftEdge, {left(2.0), left(6.0), right(2.0), right(3.0)}).padded();
    sheet.row(stops.shaded(), {"Karta", "Název položky", "Půjčeno mj", "Vrací se mj."});
    sheet.stops(stops);

    Sortiment item(database);
    SkladPujc states(database);
    double returned = 0;
    for (const SkladPujc& state : db::each(states, states.KAV, customer, branch)) {
        if (state.SKL_KUS <= 0) continue;
        // The pieces of a deleted card count, though they get no row.
        returned += state.SKL_KUS;
        if (item.find(item.KAV, state.SKL_KAV)) sheet.row({state.SKL_KAV, state.SKL_NAC, state.SKL_STA, state.SKL_KUS});
        // The check follows the row, so the notice can also come after the last row, and the sum
        // then stands on the new page.
        if (sheet.linesLeft() < 5) {
            sheet.newLine();
            sheet.row({toBeContinued});
            sheet.newPage();
            sheet.newLine(3);
        }
    }
    sheet.newLine();
    // The two empty cells carry the sum to the fourth stop, under the SKL_KUS of the rows.
    sheet.row({"Celkem vráceno mj.", "", "", text::fixed(returned, 0)});
}

} // namespace

Printout returnCheckSheet(db::Database& database, const QString& customer, const QString& branch) {
    return {Report::ReturnCheckSheet, [&database, customer, branch](Sheet& sheet) {
                beginDocument(sheet, 16);
                sheet.newLine(2);
                printTitle(sheet, "Kontrolní podklady k příjmu - " + sys::now().toString("dd.MM.yyyy  'v' hh:mm "));
                sheet.newLine(2);

                sheet.font(11);
                printSite(sheet, database, customer, branch);
                printMarkedPieces(sheet, database, customer, branch);
            }};
}
