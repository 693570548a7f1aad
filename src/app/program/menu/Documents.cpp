/*
 * Builds the submenu of document lists as plain data: no window is created until a command's
 * target is called, and that window is gone again when the target returns. The tool bar finds
 * several of these commands by their exact caption, so a caption changed here has to be changed in
 * toolButtons() too, or building the buttons throws.
 */
#include "app/program/menu/Menu.h"
#include "app/program/menu/Opens.h"
#include "windows/invoicing/CreditNoteKind.h"
#include "windows/invoicing/GeneralInvoiceKind.h"
#include "windows/invoicing/RentInvoiceLists.h"
#include "windows/invoicing/SaleKind.h"
#include "windows/rental/BookingLists.h"
#include "windows/rental/RentalLists.h"
#include "windows/warehouse/StockDocumentList.h"
#include "windows/warehouse/WarehouseLists.h"

MenuItem documentsMenu() {
    constexpr ui::Offset offset{50, 20};
    // A command without a fourth value has an empty key and so no shortcut. New keys must also
    // keep clear of those in overviewsMenu(), which takes F12 and Shift+F1 to Shift+F4.
    const std::vector<MenuItem> commands{
        {"Doklady o zápůjčce", offset, opens<TZapujckyPrehled>},
        {"Doklady o vracení zápůjčky", offset, opens<TZapVratkyPrehled>, Qt::SHIFT | Qt::Key_F5},
        separator,
        {"Faktury odprodej", offset, opens<TFakOdproPrehled>, Qt::SHIFT | Qt::Key_F6},
        {"Faktury pronájem externí", offset, opens<TFakNajemPrehled>},
        {"Faktury pronájem interní", offset, opens<TFakNajemIntPrehled>},
        {"Faktury obecné", offset, opens<TPrehledFakturyVolne>, Qt::SHIFT | Qt::Key_F11},
        {"Dobropisy", offset, opens<TDobropisyPrehled>},
        separator,
        {"Příjem od dodavatele", offset, opens<TDodavkyPrehled>, Qt::SHIFT | Qt::Key_F7},
        {"Vratky dodavateli", offset, opens<TVratkyPrehled>},
        {"Výdejky meziskladové", offset, opens<TVydejkyPrehled>},
        {"Příjemky meziskladové", offset, opens<TPrijemkyPrehled>},
        separator,
        {"Doklady o přecenění", offset, opens<TPrehPrec>},
        {"Inventury skladu", offset, opens<TPrehledInventur>},
        separator,
        {"Blokace Brelinda", offset, opens<TPujcBlokPrehled>, Qt::SHIFT | Qt::Key_F8},
        {"Protokoly o poškození", offset, opens<TPujcVadyPrehled>, Qt::SHIFT | Qt::Key_F9},
    };
    return submenu("Doklady", commands);
}
