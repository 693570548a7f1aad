/*
 * Adds up the rental states of one branch into a work table with one row per card, then prints
 * that table in groups with sums. The work table is filled first, because the text file, the
 * spreadsheet and the print are all made from it. Where there is nothing to preview, the two files
 * are saved directly instead of through runSummary.
 */
#include "reports/rental/RentalAnalysis.h"

#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/files/Paths.h"
#include "platform/system/Clock.h"
#include "platform/system/Messages.h"
#include "platform/text/Dates.h"
#include "reports/CardAreas.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"
#include "reports/rental/BranchReports.h"

namespace {

/// Returns whether the branch has any rental state. A card that no longer exists is left out.
bool fill(db::Database& database, SesPLOKod& rows, const QString& customer, const QString& branch) {
    SkladPujc states(database);
    Sortiment item(database);
    rows.use(rows.KAV);
    bool hasState = false;
    for (const SkladPujc& state : db::each(states, states.KAV, customer, branch)) {
        hasState = true;
        // A further state of a card already in the work table adds only its SKL_STA, so states of
        // 5 and 3 give one row with 8. SES_PLO and SES_POC stay as the first state set them.
        if (rows.find(rows.KAV, state.SKL_KAV)) {
            rows.edit();
            rows.SES_STA += state.SKL_STA;
        } else if (item.find(item.KAV, state.SKL_KAV)) {
            rows.append();
            rows.describe(item);
            // The statistical figure of a unit, not its area.
            rows.SES_PLO = item.SOR_OTV;
            rows.SES_POC = state.SKL_POC;
            rows.SES_STA = state.SKL_STA;
        } else {
            // Neither edit nor append has begun here, so post must be skipped.
            continue;
        }
        rows.post();
    }
    // This is true even if every state belonged to a missing card, in which case the caller goes
    // on with an empty work table.
    return hasState;
}

void drawAnalysis(Sheet& sheet, SesPLOKod& rows, const OdbPob& branch) {
    printHead(sheet, "Analýza zápůjčky " + branch.POS_FIR.get() + " k datu " + text::date(sys::today()));
    ColumnList list(sheet,
                    {{left(2.0).at(2.0), "Karta", rows.SES_KAV},
                     {left(7.0), "Název položky ", rows.SES_NAC},
                     {right(2.0), "Zapůjčeno", amount(rows.SES_STA, generalForm)},
                     {right(2.0), "Skup.", rows.SES_SKU},
                     {right(2.0), "PLO", amount(rows.SES_PLO, generalForm)},
                     {right(2.0), "PLO Cel", summed(rows.SES_CEL, generalForm)},
                     {right(2.0), ""},
                     {right(2.0), ""}},
                    {.shadedCaptions = true, .fewestLinesLeft = 5, .breaksAfterRow = true, .blankLinesOnTop = 0});
    list.groupBy(rows.SES_SKU, [](const QString&) { return "Celkem za skupinu"; });
    // fill left the table on the KAV index. The sums per SES_SKU need the rows of a group next to
    // each other, so the SKU index has to be set before the rows are printed.
    rows.use(rows.SKU);
    list.rows(rows);
    list.total("Celkem za sestavu");
    sheet.newLine();
}

} // namespace

void SesAnaZak(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet) {
    SesPLOKod rows;
    const bool hasState = fill(station.database, rows, customer, branch);
    const QString file = "AnalyzaZapujcky" + files::safeName(customer + "_" + branch);
    const SpreadsheetFile spreadsheet{toSpreadsheet, file + ".xls"};
    OdbPob site(station.database);
    // A successful find also leaves site on the branch, whose name drawAnalysis prints in the
    // head. Without any state the find is skipped. A branch that is not found ends here without a
    // message.
    if (!hasState || !site.find(site.KOD, customer, branch)) {
        saveTextFile(station, rows, file + ".txt");
        saveSpreadsheet(station, rows, spreadsheet);
        if (!hasState) sys::showMessage(noRowsMessage);
        return;
    }
    runSummary(station, {.rows = rows, .textFile = file + ".txt", .spreadsheet = spreadsheet},
               {Report::RentalAnalysis, [&](Sheet& sheet) { drawAnalysis(sheet, rows, site); }});
}
