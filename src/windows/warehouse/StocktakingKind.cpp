/*
 * Describes the stocktaking for the general list and window of stock documents and supplies the
 * functions they call. These work on the header and line cursors of the shared data module, so the
 * header must stand on the stocktaking in question. Counting, importing and closing go through
 * StocktakingLines and not through the grid's cursor, which is why the lines are ranged again
 * after them.
 */
#include "catalogue/LineRanges.h"
#include "catalogue/Stocktaking.h"
#include "core/DataModules.h"
#include "platform/text/Strings.h"
#include "platform/ui/ListCodes.h"
#include "reports/DataSestavy.h"
#include "windows/warehouse/StockDocumentKind.h"
#include "windows/warehouse/StocktakingDialogs.h"

using ui::titled;
using ui::wide;

namespace {

/// The range of a stocktaking that has no number yet, which no stocktaking has.
constexpr auto noStocktaking = "0000000000";

/// The window stands on this stocktaking.
InveHlavPujc& header() {
    return Data->ffInveHlavPujc;
}

InvePolPujc& lines() {
    return Data->ffInvePolPujc;
}

void showLines(const QString& number) {
    // A stocktaking without a number is ranged to "0000000000", so its grid starts empty; any
    // other number is used as it stands.
    GetDokladInventuraPujc(lines(), text::isBlank(number) ? noStocktaking : number);
}

/// After a routine has written, the grid shows the lines again, on the card's.
void showAgain(const QString& card = {}) {
    showLines(header().HLA_DO1);
    // Ranging again can move the cursor, so a given card is looked up; without one the cursor
    // stays where the range leaves it.
    if (!card.isEmpty()) lines().find(lines().KAV, header().HLA_DO1.get(), card);
}

void countCard(QWidget* window) {
    StocktakingLines counting(*Data, header());
    // Named, because its card is needed after it has run. The lines are shown again even after a
    // cancel, since leaving the card field may already have entered one.
    TInvePolEdit editor(window, counting);
    editor.run();
    showAgain(editor.card());
}

/// The window has put the line into edit.
void correctCount(QWidget* window) {
    // Read first, because the ranging at the end can move the cursor away from this line.
    const QString card = lines().IPO_KAV;
    StocktakingLines counting(*Data, header());
    TInvePolEdit(window, counting, lines()).run();
    lines().cancel(); // the count went through the routine
    showAgain(card);
}

/// The cards that the user chooses, which the stocktaking takes in once it has its number.
std::function<void()> chooseImport(QWidget* window) {
    const std::optional<TInveVyberImport::Choice> choice = TInveVyberImport(window).choose();
    // The empty function makes the window stop before it takes a number.
    if (!choice) return {};
    // The choice is copied, as the local one is gone when the work runs. The header is read only
    // then, when it has its number.
    return [choice = *choice] {
        StocktakingLines(*Data, header()).importItems(choice.cards, choice.code);
        showAgain();
    };
}

/// True when the stocktaking is closed, which ends its window.
bool closeStocktaking(QWidget* window) {
    const std::optional<StocktakingClosing> mode = TInveVyberUkon(window).choose();
    if (!mode) return false;
    const bool isClosed = StocktakingLines(*Data, header()).close(*mode);
    showAgain();
    // After Refresh the stocktaking goes on, so its window stays open even though close()
    // succeeded.
    return isClosed && *mode != StocktakingClosing::Refresh;
}

void showVariants(QWidget* window) {
    // Space can also be pressed while the grid is empty, when there is no line to range by.
    if (!lines().hasRow()) return;
    InveSklPujc& snapshot = Data->ffInveSklPujc;
    snapshot.setRange(snapshot.KAV, lines().IPO_DO1.get(), lines().IPO_KAV.get());
    TDokladInvePolSkl(window).run();
    // The cursor is shared, so the range must not outlast the window.
    snapshot.clearRange();
}

bool printStocktaking(QWidget& owner) {
    const auto choice = TInveVyberTisku(&owner, Data->configuration.stocktakingCopies).chooseListing();
    if (!choice) return false;
    TDataSestavy(*Data).run(stocktakingDocument(*Data, header(), choice->listing), choice->destination);
    return true;
}

} // namespace

StockDocumentKind stocktakingKind() {
    // The reference names the data module's own cursor, so the functions below that capture it
    // stay valid after this one returns.
    InveHlavPujc& stocktaking = header();
    InvePolPujc& line = lines();
    constexpr int listWidth = 417;
    constexpr ui::Offset windowOffset{-20, 50};
    // The import may start without a number: it has a question, and the window takes the number
    // once that is answered. The closing is a plain run and does nothing until the stocktaking is
    // numbered. Both buttons depend on HLA_EDT, which when set stops the taking of lines.
    return {
        .header = stocktaking,
        .series = &Ciselnik::CIS_ISP,
        .print = printStocktaking,
        .listTitle = "Přehled inventur skladu",
        .columns = {stocktaking.HLA_DAT, stocktaking.HLA_DO1, stocktaking.HLA_TYP, stocktaking.HLA_PCA,
                    stocktaking.HLA_NCA, stocktaking.HLA_UZA, stocktaking.HLA_DVS, stocktaking.HLA_Z22,
                    stocktaking.HLA_D22, stocktaking.HLA_Z00, stocktaking.HLA_D05, stocktaking.HLA_Z05,
                    stocktaking.HLA_PRN, stocktaking.HLA_REF, stocktaking.HLA_PRD},
        .listShape = {.search = ListSearch::None,
                      .menuTitle = "Doklad",
                      .newLine = "F2 Nový",
                      .editLine = "F4 Oprava",
                      .hasReports = false,
                      .hasPrintButton = false,
                      .newLast = true},
        .listHeight = WindowSize::InvHeight,
        .listWidth = listWidth,
        .newOffset = windowOffset,
        .storedOffset = windowOffset,
        .title = "Soupis inventurních položek skladu",
        .fields = {{.fields = {{.label = "Komentář", .field = stocktaking.HLA_POP},
                               {.label = "Typ inventury",
                                .field = stocktaking.HLA_TYP,
                                .codes = [](QWidget* window) { return ui::codesIn<TInvePrehTypu>(window); }}}}},
        .numberLabel = "Doklad",
        .footer = {{"Diference v PC", &stocktaking.HLA_PCA}},
        .lines = {.table = line,
                  .columns = {line.IPO_KAV, wide(line.IPO_NAC), line.IPO_PC1, titled(line.IPO_STA, "Majetek"),
                              line.IPO_PUJ, titled(line.IPO_STE, "Výkaz"), line.IPO_SKL, line.IPO_DIK, line.IPO_DIP},
                  .show = showLines,
                  .buttons = {.newLine = "F2 Nový", .correction = "F4 Oprava", .closing = {}},
                  .newLine = {.enter = countCard},
                  .correction = {.enter = correctCount}},
        .windowCommands = {{.caption = "F3 Import", .key = Qt::Key_F3, .ask = chooseImport, .whileTakingLines = true},
                           {.caption = "F10 Uzavření",
                            .key = Qt::Key_F10,
                            .run = closeStocktaking,
                            .needsNumber = true,
                            .whileTakingLines = true,
                            .afterPrint = true}},
        .takesLines = [&stocktaking] { return !stocktaking.HLA_EDT; },
        .stampNumbered = [&stocktaking] { stocktaking.HLA_REF = Data->user.initials; },
        .onSpace = showVariants,
    };
}
