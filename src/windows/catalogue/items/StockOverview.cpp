/*
 * Lists the item cards over the shared cursor `Data->ffSortiment`, so the row the user stands on
 * is the one the row commands act on. The constructor orders and positions that cursor, then adds
 * columns, commands and report menus; `done()` hands the last position back to `Data`. Dialogs and
 * reports read `SOR_KAV` when their command runs, not when the window is built. A new card is
 * entered through a cursor of its own, and the list moves to it only after confirmation.
 */
#include "windows/catalogue/items/StockOverview.h"

#include "catalogue/CardMaintenance.h"
#include "catalogue/ItemCards.h"
#include "core/DataModules.h"
#include "windows/catalogue/items/ItemEditor.h"
#include "windows/catalogue/items/ItemPicker.h"
#include "windows/catalogue/items/VariantList.h"
#include "windows/rental/MovementViews.h"
#include "windows/reports/CardDialog.h"
#include "windows/reports/StockDialogs.h"

using ui::titled;
using ui::wide;

TPrehledSkladu::TPrehledSkladu(QWidget* owner) : Overview(owner, "Přehled skladu Brelinda"), item_(Data->ffSortiment) {
    // The index and the first row come before `GetLastSor()`, so they cannot overwrite a position
    // that it sets.
    item_.use(item_.NAC);
    item_.first();
    Data->GetLastSor();

    columns(stockColumns());
    navigator();
    statusBar();
    rememberHeight(WindowSize::SklHeight);

    ui::Command& search = command("F5 Hledej", Qt::Key_F5, [this] { TSorHle(this, item_).run(); });
    rowCommand("F11 Varianty", Qt::Key_F11, [this] { showVariants(this, item_.SOR_KAV.trimmed(), variantsOffset); });
    rowCommand("F12 Rozpis", Qt::Key_F12, [this] { showHolders(this, item_.SOR_KAV); });
    // The recount runs at each F9, for this card alone, and before the bookings window is built.
    rowCommand("F9 Blokace", Qt::Key_F9, [this] {
        recountReserved(Data->database, item_.SOR_KAV);
        showBookings(this, item_.SOR_KAV);
    });
    rowCommand("F4 Oprava", Qt::Key_F4, [this] { edit(item_); }).onlyIf(userHas(Right::EditItem));
    command("F2 Nový", Qt::Key_F2, [this] { addItem(); }).onlyIf(userHas(Right::NewItem));
    // The list is reread only when `KartaDelete` reports success.
    rowCommand(Qt::ALT | Qt::Key_F8, [this] {
        if (KartaDelete(Data->database, item_.SOR_KAV)) item_.refresh();
    });

    menu("Hledej", search);
    menu("Sestavy", {{"Sestava zásoby  na skladě", [this] { reportStockAtDate(this, std::nullopt); }},
                     {"Přehled obratů skladu - dokladově", [this] { reportTurnover(this, turnoverOffset); }},
                     {"Sestava skladové karty ", [this] { reportStockCard(this, stockCardOffset, item_.SOR_KAV); }}});
    closingMenu();
}

// The result is not examined, so the position is handed over however the window is closed through
// here.
void TPrehledSkladu::done(int result) {
    Data->SetLastSor();
    Overview::done(result);
}

// Eight fixed columns, then two or four prices, then five more: 15 columns with the 2007 prices,
// otherwise 17.
ui::Columns TPrehledSkladu::stockColumns() const {
    ui::Columns all{item_.SOR_KAV,
                    wide(item_.SOR_NAC),
                    titled(item_.SOR_SKU, "Skup."),
                    titled(item_.SOR_MAJ, "V majetku"),
                    item_.SOR_PUJ,
                    titled(item_.SOR_PBL, "Rez.Půj."),
                    titled(item_.SOR_VOL, "K zápůjč."),
                    titled(item_.SOR_STA, "K prodeji")};
    if (Data->configuration.traits().showsPricesOf2007)
        all.insert(all.end(), {titled(item_.SOR_PC6, "Pr. 2007"), titled(item_.SOR_PC7, "Naj.2007")});
    else
        all.insert(all.end(), {titled(item_.SOR_PC3, "PC Int./den"), titled(item_.SOR_PC4, "PC Ext./den"),
                               item_.SOR_PC6, item_.SOR_PC7});
    all.insert(all.end(), {item_.SOR_HMO, titled(item_.SOR_DAN, "DPH"), item_.SOR_SKL, item_.SOR_MIP, item_.SOR_OLD});
    return all;
}

// If the editor is cancelled, `item_` is never touched and the list keeps its row.
void TPrehledSkladu::addItem() {
    Sortiment card(Data->database);
    appendItem(card, Data->configuration.vat.high);
    if (edit(card)) item_.find(item_.KAV, card.SOR_KAV);
}

bool TPrehledSkladu::edit(Sortiment& card) {
    TSorEdit editor(this, card);
    return editor.runOn(card);
}
