/*
 * Describes repricing documents for the shared list and window of stock documents: their fields,
 * columns, keys and routines. The callbacks work on the header and line cursors of the global
 * Data, not on copies. showLines() ranges the lines on a document, printing reads that range, and
 * repriceCard() sets it again after a dialog has run. F2 and F3 both go through repriceCard() with
 * different dialogs.
 */
#include "core/DataModules.h"
#include "exchange/RepricingImport.h"
#include "reports/DataSestavy.h"
#include "reports/documents/StockDocuments.h"
#include "windows/core/PrintDialog.h"
#include "windows/warehouse/RepricingDialogs.h"
#include "windows/warehouse/StockDocumentList.h"

using ui::titled;
using ui::wide;

namespace {

/// The range of a repricing without a number: no number, nor the opening prices of new cards, begins with a blank.
const QString noRepricing(10, ' ');

PrecHlav& header() {
    return Data->ffPrecHlav;
}

PrecPol& lines() {
    return Data->ffPrecPol;
}

// An empty or blank number selects the range of blanks, which shows no lines; without that case a
// new document would have no range of its own. Any other number is passed on untrimmed.
void showLines(const QString& number) {
    lines().setRange(lines().DO1, number.trimmed().isEmpty() ? noRepricing : number);
}

/// Reprices one card by the dialog, and the grid shows the lines again, on the last.
template <class Dialog>
void repriceCard(QWidget* window) {
    // The result of run() is not tested, so after a cancel too the range is set again and the
    // cursor goes to the last line. A dialog used here must be constructible from a window and a
    // header.
    Dialog(window, header()).run();
    showLines(header().PRH_DO1);
    lines().last();
}

void importFile(QWidget*) {
    // The item views reopen on the card that they showed before.
    Data->SetLastSor();
    importRepricingFile(*Data, header());
}

// Prints the header's current record with the lines in their present range, so showLines() must
// have run for that document. False means that the choice of destination was cancelled and nothing
// was printed.
bool printRepricing(QWidget& owner) {
    const auto destination = TVyberTiskuDokladu(&owner, Data->configuration.repricingCopies).choose();
    if (!destination) return false;
    TDataSestavy(*Data).run(repricingDocument(header(), lines()), *destination);
    return true;
}

} // namespace

// The result refers to the cursors of Data: the line table is bound by reference and the footer
// figures by address. Data must therefore outlive it.
StockDocumentKind repricingKind() {
    PrecHlav& repricing = header();
    PrecPol& line = lines();
    constexpr int listWidth = 633;
    constexpr ui::Offset newOffset{-20, 50};
    constexpr ui::Offset storedOffset{257, 187, ui::Anchor::Screen};
    // Designated initialisers must follow the order in which the structs declare their members,
    // and members left out keep their defaults. Leaving out `correction` and `remove` thus means
    // that a line is neither corrected nor deleted in the grid. The import needs no row, so F9
    // also works in an empty list. With LineStarted, F8 ends the window with OK once a line was
    // started in it.
    return {
        .header = {repricing, repricing.PRH_DO1, repricing.PRH_DAT, repricing.DO1},
        .series = &Ciselnik::CIS_PRC,
        .print = printRepricing,
        .listTitle = "Přehled změn cen na skladu",
        .columns = {repricing.PRH_DAT, titled(repricing.PRH_DO1, "Doklad"), titled(repricing.PRH_DO2, "Podklady"),
                    wide(repricing.PRH_POP), repricing.PRH_ZNP, repricing.PRH_ZPP, repricing.PRH_POB, repricing.PRH_EDT,
                    repricing.PRH_PRN, repricing.PRH_REF, repricing.PRH_KDY},
        .listShape = {.search = ListSearch::Disabled,
                      .opensOnEnter = true,
                      .menuTitle = "Doklad",
                      .newLine = "Nový",
                      .hasReports = false,
                      .newLast = true},
        .commands = {{.caption = {}, .key = Qt::Key_F9, .run = importFile, .menuLine = "Import", .needsRow = false}},
        .listHeight = WindowSize::PrcHeight,
        .listWidth = listWidth,
        .newOffset = newOffset,
        .storedOffset = storedOffset,
        .title = "Doklad přecenění položek skladu",
        .fields = {{.fields = {{.label = "Číslo kalkulace", .field = repricing.PRH_DO2},
                               {.label = "Popis přecenění", .field = repricing.PRH_POP}}}},
        .numberLabel = "Přecenění číslo",
        .footer = {{"Celkem v NC", &repricing.PRH_ZNP}, {"Celkem v PC", &repricing.PRH_ZPP}},
        .lines = {.table = line,
                  .columns = {line.PRP_KAV, line.PRP_IND, wide(line.PRP_NAC), titled(line.PRP_STP, "Zásoba"),
                              line.PRP_ZNP, line.PRP_ZPP, line.PRP_DPH,       line.PRP_NS1,
                              line.PRP_NC1, line.PRP_PS3, line.PRP_PC3,       line.PRP_PS4,
                              line.PRP_PC4, line.PRP_PS6, line.PRP_PC6,       line.PRP_PS7,
                              line.PRP_PC7, line.PRP_PS5, line.PRP_PC5,       line.PRP_PS1,
                              line.PRP_PC1, line.PRP_PS2, line.PRP_PC2,       line.PRP_DAT,
                              line.PRP_REF, line.PRP_OPE, line.PRP_DO1,       line.PRP_RAD,
                              line.PRP_KDY},
                  .show = showLines,
                  .buttons = {.newLine = "F2 Nový (PC)", .correction = {}, .closing = "Ukončení"},
                  .newLine = {.enter = repriceCard<TPolPrc>}},
        .lineCommands = {{.key = Qt::Key_F3, .run = repriceCard<TPolPrcNC>, .caption = "F3 Nový (NC)"}},
        .keptAfterPrint = KeptAfterPrint::LineStarted,
    };
}
