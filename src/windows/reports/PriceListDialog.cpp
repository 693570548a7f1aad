/*
 * Asks for a price list code and an export choice, then passes both to SesCenik once the dialog is
 * confirmed. Typed text and the lookup share take(), which settles on a known code or on the one
 * picked.
 */
#include "windows/reports/PriceListDialog.h"

#include "core/DataModules.h"
#include "reports/stock/PriceList.h"
#include "windows/catalogue/partners/PartnerCodes.h"
#include "windows/reports/ParameterDialog.h"

namespace {

class TSestavaCenikForm : public ParameterDialog {
public:
    explicit TSestavaCenikForm(QWidget* owner) : ParameterDialog(owner, "Ceník sortimentu") {
        // The lookup starts from an empty text, so what stands in the field plays no part, and a
        // cancelled picker leaves it unchanged.
        letter_.columns(3).checkAlways([this](QString& text) { return take(text); }).onLookup([this] {
            if (QString chosen; take(chosen)) letter_.set(chosen);
        });
        exportBox("Export do MS Excel");
    }

    QString letter() const { return letter_.text().trimmed(); }

private:
    static constexpr ui::Offset priceListPickerOffset{120, 30};

    /// Text that is no price list opens the picker, and stays when that is cancelled.
    bool take(QString& text) {
        // The optional is empty just when the picker was cancelled; `text` is then left untouched.
        const std::optional<QString> list = lists_.find(text.trimmed()) ? text.trimmed() : lists_.pick({});
        if (!list) return false;
        text = *list;
        return true;
    }

    const ui::Codes lists_ = priceListCodes({this, priceListPickerOffset});
    ui::Edit& letter_ = form().edit("Vytisknout ceny v ceníku");
};

} // namespace

void reportPriceList(QWidget* owner, ui::Offset offset) {
    TSestavaCenikForm dialog(owner);
    dialog.placeAt(offset);
    if (dialog.run()) SesCenik(*Data, dialog.letter(), dialog.exports());
}
