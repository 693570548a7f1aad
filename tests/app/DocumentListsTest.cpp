/*
 * Opens each list of documents by its menu command and compares its buttons, their order on the
 * screen, its menus and its Tab stops with a table. Each row of `layouts` becomes a test of its
 * own. The helpers read the captions from the live widgets, so a button that is hidden or has
 * changed places makes the test fail.
 */
#include "support/clerk/Clerk.h"

#include <QMenuBar>
#include <QPushButton>

#include <algorithm>

using testing::ElementsAreArray;

namespace {

struct ListLayout {
    QString command;
    QStringList buttons;
    QStringList menus;
    // Stays empty for the lists whose buttons Tab passes over, which is the case in all rows but
    // two.
    QStringList reachedByTab = {};
};

/// The lists of documents made out to customers, and those of deliveries and returns to suppliers: searching and
/// printing first, each kind's own commands, then correcting and creating.
const std::vector<ListLayout> layouts{
    {"Doklady o zápůjčce", {"F5 Hledej", "F8 Tisk", "F4 Oprava", "F2 Nový"}, {"Doklady", "Hledej", "Sestavy", "Konec"}},
    {"Doklady o vracení zápůjčky",
     {"F5 Hledej", "F8 Tisk", "F4 Oprava", "F2 Nový"},
     {"Doklady", "Hledej", "Sestavy", "Konec"}},
    {"Blokace Brelinda",
     {"F5 Hledej", "F8 Tisk", "F10 Převod", "F11 Storno", "F4 Oprava", "F2 Nový"},
     {"Doklady", "Hledej"}},
    {"Protokoly o poškození",
     {"F5 Hledej", "F8 Tisk", "F10 Převod", "F4 Oprava", "F2 Nový"},
     {"Doklady", "Hledej", "Konec"},
     {"F10 Převod"}},
    {"Faktury odprodej", {"F5 Hledej", "F8 Tisk", "F4 Oprava", "F2 Nový"}, {"Doklady", "Hledej", "Sestavy", "Konec"}},
    {"Dobropisy", {"F5 Hledej", "F8 Tisk", "F4 Oprava", "F2 Nový"}, {"Doklady", "Hledej", "Sestavy", "Konec"}},
    {"Faktury obecné", {"F5 Hledej", "F8 Tisk", "F4 Oprava", "F2 Nový"}, {"Doklady", "Hledej", "Sestavy", "Konec"}},
    {"Faktury pronájem externí",
     {"F2 Nový", "F4 Oprava", "F5 Hledej", "F8 Tisk", "F9 Platby"},
     {"Doklady", "Hledej", "Sestavy", "Konec"}},
    {"Faktury pronájem interní",
     {"F2 Nový", "F4 Oprava", "F5 Hledej", "F8 Tisk"},
     {"Doklady", "Hledej", "Sestavy", "Konec"}},
    {"Nabídky", {"F5 Hledej", "F8 Tisk", "F4 Oprava", "F2 Nový"}, {"Doklady", "Hledej"}},
    {"Příjem od dodavatele",
     {"F5 Hledej", "F8 Tisk", "F9 Import", "F4 Oprava", "F2 Nový"},
     {"Doklady", "Hledej", "Sestavy", "Konec"},
     {"F9 Import"}},
    {"Vratky dodavateli", {"F5 Hledej", "F8 Tisk", "F4 Oprava", "F2 Nový"}, {"Doklady", "Hledej", "Sestavy", "Konec"}},
};

/// The captions of the window's buttons from left to right, or of those that Tab reaches.
QStringList buttonsOf(QWidget& window, bool reachedByTab = false) {
    QList<QPushButton*> buttons = window.findChildren<QPushButton*>();
    // findChildren follows the tree of objects, not the screen, and the buttons may have different
    // parents, so they are sorted by their place in the window.
    std::ranges::sort(buttons, {},
                      [&window](const QPushButton* button) { return button->mapTo(&window, QPoint()).x(); });
    QStringList captions;
    // Hidden buttons are left out. The mask matches Qt::StrongFocus too, as that includes Tab, but
    // not Qt::ClickFocus.
    for (const QPushButton* button : buttons)
        if (button->isVisible() && (!reachedByTab || button->focusPolicy() & Qt::TabFocus)) captions << button->text();
    return captions;
}

QStringList menusOf(QWidget& window) {
    QStringList titles;
    // The mark of the access key is dropped, so that `&Konec` would be compared as `Konec`.
    for (const QAction* title : window.findChild<QMenuBar*>()->actions())
        titles << title->text().remove('&');
    return titles;
}

struct DocumentLists : ClerkTest, testing::WithParamInterface<ListLayout> {};

// The tests are named by index because the captions hold spaces and accents, which GoogleTest does
// not accept in names: "Nabídky" is 9. A row put in between shifts the names after it.
INSTANTIATE_TEST_SUITE_P(, DocumentLists, testing::ValuesIn(layouts),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_P(DocumentLists, StandTheirButtonsAndMenusInTheOrderOfTheirKind) {
    keys.menu({GetParam().command});
    QWidget& list = keys.front();
    EXPECT_THAT(buttonsOf(list), ElementsAreArray(GetParam().buttons));
    EXPECT_THAT(menusOf(list), ElementsAreArray(GetParam().menus));
    EXPECT_THAT(buttonsOf(list, /*reachedByTab=*/true), ElementsAreArray(GetParam().reachedByTab));
}

} // namespace
