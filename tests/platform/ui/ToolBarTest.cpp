/*
 * Checks how ToolBar::fitTo spreads a given width over four buttons: all as wide as the widest,
 * each at its natural width, labels shortened, or pictures alone. The fixture measures the
 * untouched bar first, and the tests build their widths from those measurements, so they do not
 * depend on the font. Since one bar is fitted several times in a test, each fit must also undo the
 * one before.
 */
#include "platform/ui/ToolBar.h"

#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

#include <numeric>

namespace {

struct ToolBarFit : testing::Test {
    ui::ToolBar bar;
    std::vector<int> natural;
    int rest = 0;

    ToolBarFit() {
        bar.setIconSize({36, 36});
        bar.setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        QPixmap picture(36, 36);
        picture.fill(Qt::darkCyan);
        for (const char* label : {"Sklad", "Odběratelé", "Vratky", "Vyúčtování"})
            bar.addAction(QIcon(picture), label)->setToolTip(QString(label) + " (tip)");
        for (int at = 0; at < 4; ++at)
            natural.push_back(button(at).sizeHint().width());
        // What the bar needs besides its buttons. Buttons of given widths therefore fit exactly
        // into rest plus their sum.
        rest = bar.sizeHint().width() - all(natural);
    }

    static int all(const std::vector<int>& widths) { return std::accumulate(widths.begin(), widths.end(), 0); }
    QToolButton& button(int at) { return *static_cast<QToolButton*>(bar.widgetForAction(bar.actions()[at])); }
    // A button can be widened through its minimum width while its size hint stays natural, so the
    // larger of the two counts.
    int widthOf(int at) { return std::max(button(at).sizeHint().width(), button(at).minimumWidth()); }
    QString labelOf(int at) { return button(at).text(); }

    /// Whatever the bar shows, the commands and their tips keep their texts, and every button its picture.
    void expectWholeCommands() {
        for (int at = 0; at < 4; ++at) {
            const QAction* command = bar.actions()[at];
            EXPECT_EQ(command->toolTip(), command->text() + " (tip)");
            EXPECT_FALSE(button(at).icon().isNull());
        }
    }
};

TEST_F(ToolBarFit, MakesEveryButtonAsWideAsTheWidestWhereThatFitsAndElseLetsEachBeItself) {
    const int widest = *std::ranges::max_element(natural);
    // With natural widths 50, 90, 60 and 100 and a rest of 20, equal buttons need 420. At 419 each
    // falls back to its own width, which needs 320. The repeated 10'000 checks that equal widths
    // return.
    for (const int room : {10'000, rest + 4 * widest, rest + 4 * widest - 1, rest + all(natural), 10'000}) {
        bar.fitTo(room);
        const bool alike = room >= rest + 4 * widest;
        for (int at = 0; at < 4; ++at) {
            EXPECT_EQ(widthOf(at), alike ? widest : natural[size_t(at)]) << room << ' ' << at;
            EXPECT_EQ(labelOf(at), bar.actions()[at]->text());
        }
        EXPECT_LE(bar.sizeHint().width(), room);
        expectWholeCommands();
    }
}

TEST_F(ToolBarFit, ShortensTheWidestLabelsFirstAndKeepsOnlyThePictureWhereNoLetterFits) {
    // Ten pixels too few cost the two longest labels their ends, while "Sklad" and "Vratky" stay
    // whole.
    bar.fitTo(rest + all(natural) - 10);
    EXPECT_LE(bar.sizeHint().width(), rest + all(natural) - 10);
    EXPECT_EQ(labelOf(0), "Sklad");
    EXPECT_EQ(labelOf(2), "Vratky");
    for (const int at : {1, 3}) {
        EXPECT_TRUE(labelOf(at).endsWith(u'…')) << labelOf(at).toStdString();
        // Without its ellipsis a shortened label must be a beginning of the command's text.
        EXPECT_TRUE(bar.actions()[at]->text().startsWith(labelOf(at).chopped(1)));
        EXPECT_EQ(widthOf(at), widthOf(1));
    }
    expectWholeCommands();

    // This leaves the buttons no width at all, so every label gives way to its picture.
    bar.fitTo(rest);
    for (int at = 0; at < 4; ++at)
        EXPECT_EQ(button(at).toolButtonStyle(), Qt::ToolButtonIconOnly) << at;
    expectWholeCommands();

    bar.fitTo(10'000);
    for (int at = 0; at < 4; ++at) {
        EXPECT_EQ(button(at).toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_EQ(labelOf(at), bar.actions()[at]->text());
    }
}

} // namespace
