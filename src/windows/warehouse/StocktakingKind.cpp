#include "catalogue/LineRanges.h"
#include "catalogue/Stocktaking.h"
#include "core/DataModules.h"
#include "platform/text/Strings.h"
#include "platform/ui/ListCodes.h"
#include "reports/DataSestavy.h"
#include "windows/warehouse/StockDocumentWindow.h"
#include "windows/warehouse/StocktakingDialogs.h"

#include <QPushButton>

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
    GetDokladInventuraPujc(lines(), text::isBlank(number) ? noStocktaking : number);
}

/// After a routine has written, the grid shows the lines again, on the card's.
void showAgain(const QString& card = {}) {
    showLines(header().HLA_DO1);
    if (!card.isEmpty()) lines().find(lines().KAV, header().HLA_DO1.get(), card);
}

void countCard(StockDocumentWindow& window) {
    StocktakingLines counting(*Data, header());
    TInvePolEdit editor(&window, counting);
    editor.run();
    showAgain(editor.card());
}

void correctCount(StockDocumentWindow& window) {
    const QString card = lines().IPO_KAV;
    StocktakingLines counting(*Data, header());
    TInvePolEdit(&window, counting, lines()).run();
    lines().cancel(); // the count went through the routine
    showAgain(card);
}

void importItems(StockDocumentWindow& window) {
    const std::optional<TInveVyberImport::Choice> choice = TInveVyberImport(&window).choose();
    if (!choice) return;
    window.numberIfNew();
    StocktakingLines(*Data, header()).importItems(choice->cards, choice->code);
    showAgain();
}

void closeStocktaking(StockDocumentWindow& window) {
    if (window.isNew()) return;
    const std::optional<StocktakingClosing> mode = TInveVyberUkon(&window).choose();
    if (!mode) return;
    const bool isClosed = StocktakingLines(*Data, header()).close(*mode);
    showAgain();
    if (isClosed && *mode != StocktakingClosing::Refresh) window.close(true);
}

void showVariants(QWidget& window) {
    if (!lines().hasRow()) return;
    InveSklPujc& snapshot = Data->ffInveSklPujc;
    snapshot.setRange(snapshot.KAV, lines().IPO_DO1.get(), lines().IPO_KAV.get());
    TDokladInvePolSkl(&window).run();
    snapshot.clearRange();
}

bool printStocktaking(QWidget& owner) {
    const auto choice = TInveVyberTisku(&owner, Data->configuration.stocktakingCopies).chooseListing();
    if (!choice) return false;
    TDataSestavy(*Data).run(stocktakingDocument(*Data, header(), choice->listing), choice->destination);
    return true;
}

void addFields(StockDocumentWindow& window) {
    window.form().edit("Komentář", header().HLA_POP);
    window.form().edit("Typ inventury", header().HLA_TYP).codes(ui::codesIn<TInvePrehTypu>(&window));
}

} // namespace

StockDocumentKind stocktakingKind() {
    InveHlavPujc& stocktaking = header();
    InvePolPujc& line = lines();
    constexpr int listWidth = 417;
    constexpr ui::Offset windowOffset{-20, 50};
    return {
        .header = stocktaking,
        .series = &Ciselnik::CIS_ISP,
        .lines = line,
        .showLines = showLines,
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
        .lineColumns = {line.IPO_KAV, wide(line.IPO_NAC), line.IPO_PC1, titled(line.IPO_STA, "Majetek"), line.IPO_PUJ,
                        titled(line.IPO_STE, "Výkaz"), line.IPO_SKL, line.IPO_DIK, line.IPO_DIP},
        .lineButtons = {.newLine = "F2 Nový", .correction = "F4 Oprava", .closing = {}},
        .stampNumbered = [&stocktaking] { stocktaking.HLA_REF = Data->user.initials; },
        .fields = addFields,
        .commands =
            [](StockDocumentWindow& window) {
                QPushButton& import = window.command("F3 Import", Qt::Key_F3, [&window] { importItems(window); });
                import.setEnabled(!header().HLA_EDT);
            },
        .footer =
            [&stocktaking](StockDocumentWindow& window) {
                window.footer().display("Doklad", stocktaking.HLA_DO1).bold();
                window.footer().beside().display("Diference v PC", stocktaking.HLA_PCA).bold();
                QPushButton& closing =
                    window.command("F10 Uzavření", Qt::Key_F10, [&window] { closeStocktaking(window); });
                const bool isOpen = !stocktaking.HLA_EDT;
                closing.setEnabled(isOpen);
                window.enableLines(isOpen);
            },
        .addLine = countCard,
        .correctLine = correctCount,
        .print = printStocktaking,
        .keepsAfterPrint = [](const StockDocumentWindow& window) { return window.isNumberedHere(); },
        // Also from the comment, into which the space is typed all the same.
        .onKey =
            [](StockDocumentWindow& window, const QKeyEvent& key) {
                if (key.key() == Qt::Key_Space && key.modifiers() == Qt::NoModifier) showVariants(window);
            },
    };
}
