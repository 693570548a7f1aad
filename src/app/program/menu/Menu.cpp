/*
 * Puts together the main menu and the buttons of the tool bar. Most buttons copy their command out
 * of a submenu instead of defining it again, so that button and menu line share target, offset and
 * key. Nothing is cached: each call builds its list anew.
 */
#include "app/program/menu/Menu.h"

#include "app/program/menu/Opens.h"
#include "windows/core/Calendar.h"
#include "windows/offers/Offers.h"

#include <algorithm>
#include <stdexcept>

namespace {

// Searches the direct items only, not the submenus nested in them, and takes the first exact
// match. The result is a copy, so it stays valid after the menu it came from is destroyed.
MenuItem commandOf(const MenuItem& menu, const QString& caption) {
    const auto command = std::ranges::find(menu.items, caption, &MenuItem::caption);
    // A caption changed in a menu but not in toolButtons() ends here as soon as the buttons are
    // built.
    if (command == menu.items.end()) throw std::logic_error("no such command: " + caption.toStdString());
    return *command;
}

/// Once the command has returned, for no window closes while a command is at work.
void endProgram(QWidget* mainWindow, ui::Offset) {
    QMetaObject::invokeMethod(mainWindow, &QWidget::close, Qt::QueuedConnection);
}

} // namespace

std::vector<MenuItem> mainMenu() {
    return {
        overviewsMenu(),
        documentsMenu(),
        informationMenu(),
        settingsMenu(),
        {"Kalendář", {0, 40}, opens<TKalendar>},
        {"Konec", {}, endProgram},
    };
}

std::vector<ToolButton> toolButtons() {
    const MenuItem overviews = overviewsMenu();
    const MenuItem documents = documentsMenu();
    // The offers command is written out in full because none of the menus holds it.
    return {
        {"stock", "Sklad", "Sklad", commandOf(overviews, "Přehled skladu")},
        {"customers", "Odběratelé", "Odberatele", commandOf(overviews, "Přehled odběratelů")},
        {"contracts", "Zápůjčky", "Zapujcky", commandOf(documents, "Doklady o zápůjčce")},
        {"returns", "Vratky", "Vratky", commandOf(documents, "Doklady o vracení zápůjčky")},
        {"sales", "Odprodej", "Odprodej", commandOf(documents, "Faktury odprodej")},
        {"rent", "Pronájem", "Pronajem", commandOf(documents, "Faktury pronájem externí")},
        {"internal-rent", "Vyúčtování", "Vyuctovani", commandOf(documents, "Faktury pronájem interní")},
        {"receipts", "Příjemky", "Prijemky", commandOf(documents, "Příjemky meziskladové")},
        {"issues", "Výdejky", "Vydejky", commandOf(documents, "Výdejky meziskladové")},
        {"deliveries", "Dodávky", "Dodavky", commandOf(documents, "Příjem od dodavatele")},
        {"offers", "Nabídky", "Nabidky", {"Nabídky", {50, 20}, opens<TPrehledNabidek>}},
        {"reservations", "Blokace", "Blokace", commandOf(documents, "Blokace Brelinda")},
    };
}
