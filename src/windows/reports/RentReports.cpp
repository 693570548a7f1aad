/*
 * Runs the rent reports' dialogs and, when one is confirmed, passes its choices with the global
 * Data to the report's routine. The rentability dialog is built here: its check box governs the
 * group field, and group() turns the pair into one optional value for the report.
 */
#include "windows/reports/RentReports.h"

#include "core/DataModules.h"
#include "platform/ui/ListCodes.h"
#include "reports/rental/BillingBasis.h"
#include "reports/stock/ItemRent.h"
#include "reports/stock/Rentability.h"
#include "windows/catalogue/items/ItemCodeLists.h"
#include "windows/reports/CardDialog.h"
#include "windows/reports/DocumentOverviewDialogs.h"

#include <QKeyEvent>

namespace {

/// The group field is enabled at opening; ticking its box, or leaving the box by Enter or Tab, decides.
class TSesRentab : public ParameterDialog {
public:
    // The comma expression calls periodFields() before the first check box is made, so the dates
    // come first on the form. Members are initialised in the order of their declaration, so
    // reordering them would reorder the fields.
    explicit TSesRentab(QWidget* owner)
        : ParameterDialog(owner, "Sestava rentability skladu"),
          onlyGroup_((periodFields("Přehled od data"), form().checkBox("Pouze za skupinu sortimentu"))),
          group_(form().beside().edit({}, ui::Kind::Text, Data->ffSortiment.SOR_SKU.size())),
          toSpreadsheet_(exportBox("Export do MS  Excel")) {
        group_.codes(ui::codesIn<TPrehledSkupSorti>(this));
        onlyGroup_.onChange([this] {
            group_.setEnabled(onlyGroup_.isChecked());
            if (onlyGroup_.isChecked()) focus(group_);
        });
        onEnter(onlyGroup_, [this] { enableGroup(); });
    }

    // An unticked box gives no value even if a code still stands in the field; a ticked one with
    // an empty field gives an empty text.
    std::optional<QString> group() const {
        return onlyGroup_.isChecked() ? std::optional(group_.text()) : std::nullopt;
    }

private:
    /// Leaving the unticked box disables the group, so that Tab passes it by.
    bool keyPressed(const QKeyEvent& key) override {
        const bool leaves = key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab;
        if (leaves && focusWidget() == &onlyGroup_ && !onlyGroup_.isChecked()) group_.setEnabled(false);
        // False in either case, so the key still moves the focus.
        return false;
    }

    void enableGroup() {
        const bool only = onlyGroup_.isChecked();
        // Enabled before the focus moves, since Qt gives no focus to a disabled widget.
        group_.setEnabled(only);
        focus(only ? static_cast<QWidget&>(group_) : toSpreadsheet_);
    }

    ui::CheckBox& onlyGroup_;
    ui::Edit& group_;
    ui::CheckBox& toSpreadsheet_;
};

} // namespace

void reportBillingBasis(QWidget* owner, ui::Offset offset) {
    TSesPrehOdDo dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SesPodFak(*Data, dialog.period(), dialog.exports());
}

void reportRentability(QWidget* owner, ui::Offset offset) {
    TSesRentab dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SesRentSkladu(*Data, dialog.period(), dialog.group(), dialog.exports());
}

void reportItemRent(QWidget* owner, ui::Offset offset) {
    TSesRentPolForm dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SestRentPol(*Data, dialog.card(), dialog.period());
}
