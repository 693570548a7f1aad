/*
 * Lists a card's variants for picking and enters new ones. `enterNewVariant` serves this picker
 * and the other variant list alike: it appends the row, then lets the editor fill in the price and
 * the note. The price rule is applied twice, as the field's own check and again on confirmation.
 */
#include "windows/catalogue/items/VariantPicker.h"

#include "catalogue/Variants.h"
#include "core/tables/Stock.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "platform/ui/Editor.h"
#include "windows/core/Overview.h"

using ui::titled;
using ui::wide;

namespace {

// Blank text is turned into "0" and then refused, because 0 is not above 0. "12.5" or "12" style
// input passes when it reads as a positive number, while "-3" is refused and left as typed.
bool isStockPrice(QString& text) {
    if (text::isBlank(text)) text = "0";
    return text::toNumber(text) > 0;
}

// Only the price and the note can be edited; the other four fields are disabled and show what the
// appended row holds.
class TEditaceVarianta : public ui::Editor {
public:
    static constexpr ui::Offset offset{80, -15};

    TEditaceVarianta(QWidget* owner, Sklad& variant) : Editor(owner, "EditaceVarianta") {
        placeAt(offset);
        form().edit("Varianta skladové ceny ", variant.SKL_IND).setEnabled(false);
        price_ = &form().edit("Skladová cena varianty", variant.SKL_SNC).check(isStockPrice);
        form().edit("Pozn.", variant.SKL_POZ);
        form().edit("Pořizovací měna karty", variant.SKL_MEN).setEnabled(false);
        form().edit("Kurz měny ", variant.SKL_KUR).setEnabled(false);
        form().edit("Počáteční skladová zásoba", variant.SKL_POC).setEnabled(false);
    }

private:
    /// The empty price may have been left for "Storno", which checks nothing.
    bool confirm() override {
        // `price` is a copy, so the "0" put in for a blank stays out of the field here.
        if (QString price = price_->text(); isStockPrice(price)) return true;
        focus(*price_);
        return false;
    }

    ui::Edit* price_;
};

} // namespace

TPrehlNakCen::TPrehlNakCen(QWidget* owner, Sklad& variants, const QString& card)
    : CodeList(owner, "Přehl. nák. cen",
               {variants.SKL_KAV, variants.SKL_IND, titled(variants.SKL_SNC, "Sklad.cena"), variants.SKL_STP,
                variants.SKL_MEN, variants.SKL_KUR, wide(variants.SKL_POZ), variants.SKL_POC}) {
    placeAt(offset);
    variants.setRange(variants.KAV, card);
    statusBar();
    // The lambdas keep references to `variants`, so the caller's cursor must outlive this window.
    grid().allowDelete([&variants] { deleteVariant(variants); });

    const ui::Condition mayAdd = userHas(Right::NewItem);
    // Without the right at this moment the command is not added at all; with it, the same
    // condition still governs the command.
    if (mayAdd())
        command("F2 Nový", Qt::Key_F2, [this, &variants, card] {
            enterNewVariant(this, variants, card);
        }).onlyIf(mayAdd);
}

// The row is appended first because the editor is built on the fields of the cursor's current row.
void enterNewVariant(QWidget* list, Sklad& variants, const QString& card) {
    appendNextVariant(variants, card);
    TEditaceVarianta editor(list, variants);
    editor.runOn(variants);
}
