/*
 * Asks for a card number in a small dialog and passes it to KartaDelete() once the dialog is
 * confirmed. The lookup runs on the dialog's own cursor, so the shared item cursor is not moved.
 */
#include "windows/catalogue/items/CardDeletion.h"

#include "catalogue/CardMaintenance.h"
#include "core/DataModules.h"
#include "platform/ui/Editor.h"
#include "windows/catalogue/items/ItemLookups.h"
#include "windows/core/Overview.h"

namespace {

class TKartaDelForm : public ui::Editor {
public:
    explicit TKartaDelForm(QWidget* owner)
        : Editor(owner, "Odstranění skladové karty", {.confirm = "Start"}),
          card_(form().edit("Číslo karty sortimentu", ui::Kind::Text, item_.SOR_KAV.size())) {
        ui::Display& name = form().display("", item_.SOR_NAC.size()).plain();
        // Runs after a card has been found or picked, when item_ stands on its row and the name
        // can be read from it.
        itemField(card_, item_, [this, &name] { name.setText(item_.SOR_NAC); });
    }

    QString card() const { return card_.text(); }

private:
    /// There is no list behind this window by which to place the card picker: one is taken to stand here.
    static constexpr QPoint listCorner{-100, -40};

    // A window at 300, 200 records 200, 160 as the list's place.
    void activated() override { recordAsLastList(pos() + listCorner); }

    // Must stay declared before card_, whose initializer already reads the size of SOR_KAV.
    Sortiment item_{Data->database};
    ui::Edit& card_;
};

} // namespace

void deleteChosenCard(QWidget* owner, ui::Offset offset) {
    TKartaDelForm dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) KartaDelete(Data->database, dialog.card());
}
