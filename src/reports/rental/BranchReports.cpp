/*
 * Prints the rental history and the current rental state of one customer branch. Both public
 * functions limit a table of rows and the branch table to the same customer and branch, then pass
 * them to runForBranch, which decides between export alone and the full run with preview. The
 * layouts take the name for the title from the branch record, so they need that record to exist.
 */
#include "reports/rental/BranchReports.h"

#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "platform/text/Dates.h"
#include "rental/History.h"
#include "reports/Layout.h"
#include "reports/Summary.h"

namespace {

constexpr double indent = 2.0;
// Opening a new card in the history takes up to three lines: a blank one, the card's heading and
// its first movement. With fewer left, the page is changed first, so a heading is not parted from
// its first row.
constexpr int fewestLinesLeft = 3;

// Adds a bordered line of captions to the common title, then sets the same stops without borders
// for the rows that follow.
void printHead(Sheet& sheet, const QString& title, const Stops& columns, const print::Cells& captions) {
    printHead(sheet, title);
    sheet.row(columns.bordered("B"), captions);
    sheet.stops(columns);
}

void listHistory(Sheet& sheet, RentalHistory& history, const OdbPob& branch) {
    printHead(sheet, "Historie zápůjčky " + branch.POS_FIR.get(),
              {indent, {left(2.5), left(2.5), left(5.0), right(2.0), right(2.0), right(2.0)}},
              {"Datum", "Doklad", "Popis operace", "Pohyb", "Stav"});
    Sortiment item(branch.database());
    // Empty until the first row, which therefore opens a card without a blank line before it.
    std::optional<QString> card;
    double state = 0;
    // The running state relies on the rows of a card standing together, as it starts from zero at
    // every change of card.
    for (const RentalHistory& row : db::each(history, history.HIS)) {
        if (sheet.linesLeft() < fewestLinesLeft) {
            sheet.newPage();
            sheet.newLine();
        }
        if (card != row.HIS_KAV.get()) {
            if (card) sheet.newLine();
            card = row.HIS_KAV;
            state = 0;
            // A card missing from the assortment gets no heading, but its movements are still
            // listed.
            if (item.find(item.KAV, *card)) sheet.row({item.SOR_KAV.get() + ' ' + item.SOR_NAC});
        }
        // Adds the signed quantity before printing, so each line shows the state after its
        // movement: 10 and then -4 give 10 and 6.
        state += row.HIS_KUS;
        if (row.HIS_KUS != 0)
            sheet.cells({row.HIS_DAT, row.HIS_DOK, movementName(row.HIS_OPE, "Zápujčka"), row.HIS_KUS, state});
        sheet.newLine();
    }
}

void listState(Sheet& sheet, SkladPujc& states, const OdbPob& branch) {
    printHead(sheet, "Stav zápůjčky " + branch.POS_FIR.get() + " k datu " + text::date(sys::today()),
              {indent, {left(2.0), left(8.0), right(2.0), right(2.0), right(2.0)}},
              {"Karta", "Název položky ", "Počet mj"});
    Sortiment item(branch.database());
    for (const SkladPujc& state : db::each(states)) {
        // Unlike in the history, a card missing from the assortment is left out entirely.
        if (!item.find(item.KAV, state.SKL_KAV)) continue;
        if (sheet.linesLeft() < fewestLinesLeft) sheet.newPage();
        sheet.row({item.SOR_KAV, item.SOR_NAC, state.SKL_STA});
    }
}

/// Rows of a branch that no longer exists are exported but not printed.
void runForBranch(Station& station, db::Table& rows, const SpreadsheetFile& spreadsheet, const OdbPob& branch,
                  const Printout& printout) {
    // An empty table goes on to runSummary even without a branch, and is answered there with the
    // message for no rows.
    if (rows.first() && !branch.hasRow()) return saveSpreadsheet(station, rows, spreadsheet);
    runSummary(station, {.rows = rows, .spreadsheet = spreadsheet, .whenEmpty = noRowsMessage}, printout);
}

} // namespace

void printHead(Sheet& sheet, const QString& title) {
    beginReport(sheet, 10);
    sheet.font(12);
    sheet.printAt(indent, title);
    sheet.newLine(2);
    sheet.font(10);
}

void SesHisZap(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet) {
    RentalHistory history;
    // Without a history the function ends here, so neither the spreadsheet nor the preview is
    // reached.
    if (!GetHist(station.database, history, customer, branch)) return;
    OdbPob site(station.database);
    site.setRange(site.KOD, customer, branch);
    runForBranch(station, history, {toSpreadsheet, branchSpreadsheet("HistoriePujcky", customer, branch)}, site,
                 {Report::BranchRentalHistory, [&](Sheet& sheet) { listHistory(sheet, history, site); }});
}

void SesStaZap(Station& station, const QString& customer, const QString& branch, bool toSpreadsheet) {
    SkladPujc states(station.database);
    states.setRange(states.KAV, customer, branch);
    OdbPob site(station.database);
    site.setRange(site.KOD, customer, branch);
    runForBranch(station, states, {toSpreadsheet, branchSpreadsheet("StavZapujcky", customer, branch)}, site,
                 {Report::BranchRentalState, [&](Sheet& sheet) { listState(sheet, states, site); }});
}
