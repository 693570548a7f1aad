/*
 * Builds the submenu of settings: code lists, users, the owner's data and the service commands.
 * Lists and editors open windows, while the exports, the imports and the VAT change call routines
 * that work directly on the data module. As in the other menus, Data is followed only when a
 * command runs, not when the menu is built.
 */
#include "app/program/menu/Menu.h"
#include "app/program/menu/Opens.h"
#include "catalogue/VatChange.h"
#include "core/DataModules.h"
#include "exchange/Imports.h"
#include "exchange/MasterData.h"
#include "exchange/OpenBusiness.h"
#include "exchange/StockState.h"
#include "platform/system/Messages.h"
#include "windows/catalogue/items/CardDeletion.h"
#include "windows/catalogue/items/ItemCodeLists.h"
#include "windows/catalogue/partners/OwnUnitList.h"
#include "windows/core/DocumentTextsEditor.h"
#include "windows/core/NumberSeriesEditor.h"
#include "windows/core/OwnerEditor.h"
#include "windows/core/Pickers.h"
#include "windows/core/SystemSettings.h"
#include "windows/core/users/UserLists.h"
#include "windows/rental/RepairShops.h"

namespace {

/// The target of a command that edits a table of one row.
template <class Editor, auto table>
void editsOnlyRow(QWidget* owner, ui::Offset offset) {
    (Data->*table).close();
    // The table belongs to the shared data module, so it has been closed before the editor is
    // created: the editor does not start from whatever state earlier code left the table in.
    Editor editor(owner);
    editor.placeAt(offset);
    // The member pointer in the template argument picks the table, which lets one function serve
    // both ffCiselnik and ffVlastnik. An editor and a table that do not fit each other fail to
    // compile here.
    editor.runOn(Data->*table);
}

// Asks first, and a refusal leaves the data untouched. The closing message is reached only when
// the conversion returns normally; an exception from it skips the message and goes to the caller
// of the target.
void changeVatRates(QWidget*, ui::Offset) {
    if (!sys::ask("Spustit převod daně v sortimentu ?")) return;
    convertItemVatRates(*Data);
    sys::showMessage("Změna daně provedena ");
}

/// The four imports of the year's transfer are one: each reads whatever documents the chosen file holds.
void importTransferFile(QWidget*, ui::Offset) {
    runTransferImport(*Data);
}

// These lists are opened with browses, so List must offer table() besides the placeAt() and run()
// that opens needs.
std::vector<MenuItem> codeLists() {
    return {
        {"Druhy sortimentu", {210, 40}, browses<TPrehledDruhSort>},
        {"Skupiny sortimentu", {210, 50}, browses<TPrehledSkupSorti>},
        {"Podskupiny sortimentu", {210, 60}, browses<TPrehledPodSkSort>},
        {"Výrobci ", {210, 60}, browses<TPrehledVyrobci>},
        separator,
        {"Typ odběratele", {210, 60}, browses<TPrehledTypOdb>},
        {"Typ odběratele pro slevy", {210, 60}, browses<TPrehledTypSlevOdb>},
        separator,
        {"Vnitřní jednotky vlastníka", {80, 50}, browses<TPrehledJednotek>},
        {"Opravny", {220, 40}, browses<TPrehledOpravenPlny>},
    };
}

std::vector<MenuItem> userLists() {
    return {
        {"Přehled uživatelů", {210, 40}, browses<TPrehledUzivatelu>},
        {"Přehled skupin uživatelů", {210, 40}, browses<TPrehledSkupUziv>},
    };
}

// The command for indexing has an empty lambda, not an empty target: a command without a target
// would be disabled, while this one can still be chosen and does nothing. The exports take only
// the data module, so their lambdas drop the owner and the offset.
std::vector<MenuItem> serviceCommands() {
    return {
        {"Indexace souborů", {}, [](QWidget*, ui::Offset) { /* the database keeps its indexes by itself */ }},
        {"Nastavení zařízení", {100, 30}, opens<TSystemNastaveni>},
        {"Číselné řady dokladů", {120, 30}, editsOnlyRow<TCisRadyEdit, &TData::ffCiselnik>},
        separator,
        {"Export stavu skladu jako výdejka ( prodej )",
         {},
         [](QWidget*, ui::Offset) { ExportStavuSkladuProdej(*Data); }},
        {"Export stavu skladu jako výdejka ( Brelinda )", {}, [](QWidget*, ui::Offset) { ExportStavuSkladu(*Data); }},
        {"Export zápůjček ( převod roku )", {}, [](QWidget*, ui::Offset) { ExportVsechZapujcek(*Data); }},
        {"Export odběratelů ( převod roku )", {}, [](QWidget*, ui::Offset) { ExportOdberatelu(*Data); }},
        {"Export sortimentu ( převod roku )", {}, [](QWidget*, ui::Offset) { ExportSortimentu(*Data); }},
        {"Export blokací ( převod roku )", {}, [](QWidget*, ui::Offset) { ExportVsechBlokaci(*Data); }},
        separator,
        {"Import sortimentu ( převod roku )", {}, importTransferFile},
        {"Import odběratelů ( převod roku )", {}, importTransferFile},
        {"Import zápůjček ( převod roku )", {}, importTransferFile},
        {"Import blokací ( převod roku )", {}, importTransferFile},
        separator,
        {"Vymazání karty sortimentu", {130, 30}, deleteChosenCard},
        {"Volitelné texty na doklady", {140, 50}, opens<TEditaceHlasekForm>},
        {"Změna DPH 20->21, 14->15", {}, changeVatRates},
    };
}

} // namespace

// The owner's data is a command standing directly among the submenus; having no items is what
// makes it a command.
MenuItem settingsMenu() {
    const std::vector<MenuItem> settings{
        submenu("Číselníky", codeLists()),
        submenu("Uživatelé", userLists()),
        {"Údaje o firmě", {100, 30}, editsOnlyRow<TVlastnikForm, &TData::ffVlastnik>},
        submenu("Servis", serviceCommands()),
    };
    return submenu("Nastavení", settings);
}
