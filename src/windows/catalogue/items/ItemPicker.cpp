/*
 * Shows item cards for choosing and offers a search over them, both on the cursor that the caller
 * supplies. What is remembered between openings lives in Data: the picker restores and saves the
 * item only on the shared cursor, while the search saves the chosen order whichever cursor it
 * works on.
 */
#include "windows/catalogue/items/ItemPicker.h"

#include "core/DataModules.h"

using ui::titled;

TPrehledSortimentu::TPrehledSortimentu(QWidget* owner, Sortiment& item)
    : Overview(owner, "Přehled položek sortimentu") {
    placeAt(offset);
    columns({item.SOR_KAV, ui::wide(item.SOR_NAC), titled(item.SOR_PC5, "PC odprodej"), item.SOR_MAJ, item.SOR_PBL,
             item.SOR_PUJ, titled(item.SOR_VOL, "Volné"), item.SOR_SKL, item.SOR_OLD, item.SOR_SKU});
    navigator();
    command("F5 Hledej", Qt::Key_F5, [this, &item] { TSorHle(this, item).run(); });
    statusBar();
    rememberSize(WindowSize::PrsWidth, WindowSize::PrsHeight);

    // The test of the cursor comes first, so a dialog's own cursor never asks for the remembered
    // item.
    const bool isRestored = isOnSharedCursor() && Data->GetLastSor();
    item.use(item.NAC);
    // Falls back to the first item by name when nothing was restored or the cursor has no row.
    if (!isRestored || !item.hasRow()) item.first();
}

// Closing by choice or by cancelling both pass through here, so the item is remembered either way.
void TPrehledSortimentu::done(int result) {
    if (isOnSharedCursor()) Data->SetLastSor();
    Overview::done(result);
}

// Compares addresses: another cursor on the same table does not count as shared.
bool TPrehledSortimentu::isOnSharedCursor() const {
    return &table() == &Data->ffSortiment;
}

TSorHle::TSorHle(QWidget* owner, Sortiment& item)
    : SearchDialog(owner, {{"Hledej název položky sortimentu", item.NAC},
                           {"Hledej dle čísla karty sortimentu", item.KAV},
                           {"Hledej částku prodejní cenu ", item.PC1}}),
      item_(item) {}

void TSorHle::accept() {
    // Taken before the dialog closes, from the index then in use on the cursor.
    Data->rememberItemOrder(*item_.currentIndex());
    SearchDialog::accept();
}
