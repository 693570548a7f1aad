/*
 * Asks for a document number in a small dialog and returns the typed text, or nothing when the
 * dialog is not confirmed.
 */
#include "windows/exchange/DeliveryBasisDialog.h"

#include "windows/reports/ParameterDialog.h"

namespace {

constexpr int numberLength = 10;

/// It starts an import, so Enter from the number reaches "Storno" first.
class TFormPodkladyImport : public ParameterDialog {
public:
    explicit TFormPodkladyImport(QWidget* owner)
        : ParameterDialog(owner, "Import dat z modulu \"Divozivov oda\"", {.confirm = "Import", .cancelFirst = true}) {}

    QString number() const { return number_.text(); }

private:
    // Its initializer may call form(), since the ParameterDialog base is constructed before this
    // member.
    ui::Edit& number_ = form().edit("Číslo dokladu  podkladů dodávky", ui::Kind::Text, numberLength);
};

} // namespace

std::optional<QString> askBasisNumber(QWidget* owner) {
    TFormPodkladyImport dialog(owner);
    if (!dialog.run()) return std::nullopt;
    return dialog.number();
}
