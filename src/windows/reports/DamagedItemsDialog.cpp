#include "windows/reports/DamagedItemsDialog.h"

#include "core/DataModules.h"
#include "reports/rental/DamagedItems.h"
#include "windows/rental/RepairShopField.h"
#include "windows/reports/ParameterDialog.h"

namespace {

/// A code of three characters that the register holds is taken as typed; any other opens the list of repair shops,
/// and cancelling that keeps what was typed. A code confirmed by a click on "Start" is taken unchecked.
class TSesPosPol : public ParameterDialog {
public:
    static constexpr ui::Offset pickerOffset{120, 60};

    explicit TSesPosPol(QWidget* owner)
        : ParameterDialog(owner, "Poškozené položky"),
          code_(form().edit("Způsob opravy poškozené položky", ui::Kind::Text, DataPujc->ffOpravny.OPR_KOD.size())) {
        code_.checkAlways([this](QString& text) {
            if (destination() != &confirmButton()) lookUp(text);
            return true;
        });
        code_.onLookup([this] {
            if (const std::optional<QString> code = pickRepairShop(this, pickerOffset)) code_.set(*code);
        });
        // The field is checked before, and the move to "Start" skips the check.
        onEnter(code_, [this] { focus(confirmButton()); });
    }

    /// As typed.
    QString code() const { return code_.text(); }

private:
    static constexpr int wholeCode = 3;

    void lookUp(QString& text) {
        const QString typed = text.trimmed();
        Opravny shops(Data->database);
        if (typed.size() >= wholeCode && shops.find(shops.KOD, typed)) return;
        if (const std::optional<QString> code = pickRepairShop(this, pickerOffset)) text = *code;
    }

    /// A blank code keeps the dialog open, without a message.
    bool confirm() override {
        if (!code_.text().trimmed().isEmpty()) return true;
        focus(code_);
        return false;
    }

    ui::Edit& code_;
};

} // namespace

void reportDamagedItems(QWidget* owner, ui::Offset offset) {
    TSesPosPol dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SestavaOrevrenychReklamaci(*Data, dialog.code());
}
