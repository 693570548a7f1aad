/*
 * Turns typed card numbers and variants into a cursor standing on the right row, opening a picker
 * when the text leads to none. The SorValid() and SklValid() functions do the search, takingCode()
 * wraps them into a field check that replaces the text by the row's code, and codeField() attaches
 * that check to both leaving the field and its lookup button. The result travels through the
 * cursor, so a caller's `taken` action must read it there.
 */
#include "windows/catalogue/items/ItemLookups.h"

#include "core/DataModules.h"
#include "platform/system/Messages.h"
#include "platform/text/Strings.h"
#include "windows/catalogue/items/ItemPicker.h"
#include "windows/catalogue/items/VariantPicker.h"

#include <QScopeGuard>

namespace {

/// Leaves a cursor on the row for a typed text; false when the user gives up.
using Lookup = std::function<bool(const QString& typed)>;

// The picker moves the very cursor it is given, so after a choice the caller finds `item` on the
// chosen row.
bool pickItem(QWidget* owner, Sortiment& item) {
    TPrehledSortimentu picker(owner, item);
    return picker.choose();
}

/// Replaces the text by the code of the row that the lookup arrives at.
ui::Check takingCode(Lookup lookup, const db::Text& code, ui::Action taken) {
    // `code` is held by reference and read after the lookup, so it gives the value of the row just
    // reached. The field it refers to must outlive the check. A failed lookup leaves the text as
    // typed.
    return [lookup = std::move(lookup), &code, taken = std::move(taken)](QString& text) {
        if (!lookup(text.trimmed())) return false;
        text = code;
        if (taken) taken();
        return true;
    };
}

// The check works on a copy, and the field changes only if it succeeds.
void checkNow(ui::Edit& field, const ui::Check& check) {
    if (QString text = field.text(); check(text)) field.set(text);
}

ui::Edit& codeField(ui::Edit& field, const ui::Check& check) {
    return field.check(check).onLookup([&field, check] { checkNow(field, check); });
}

} // namespace

bool SorValid(QWidget* owner, const QString& card) {
    Sortiment& item = Data->ffSortiment;
    const QString number = card.trimmed();
    // A number shorter than the field is not searched for: with a field of 6 characters, "1234"
    // goes straight to the picker.
    if (number.size() < item.SOR_KAV.size() || !item.find(item.KAV, number)) return pickItem(owner, item);
    Data->SetLastSor();
    return true;
}

bool SorValid(QWidget* owner, Sortiment& item, const QString& card) {
    return item.find(item.KAV, card) || pickItem(owner, item);
}

bool SklValid(QWidget* owner, const QString& card, const QString& variant) {
    Sklad& variants = Data->ffSklad;
    if (variants.find(variants.KAV, card, variant)) return true;

    // Declared before the picker, so it runs after the picker is gone, whether a variant was
    // chosen or not. Without it the cursor could stay limited to one card.
    const QScopeGuard showAllAgain([&variants] { variants.clearRange(); });
    TPrehlNakCen picker(owner, variants, card);
    return picker.choose();
}

ui::Edit& itemField(ui::Edit& field, ui::Action taken) {
    const auto lookup = [&field](const QString& typed) { return SorValid(field.window(), typed); };
    return codeField(field, takingCode(lookup, Data->ffSortiment.SOR_KAV, std::move(taken)));
}

ui::Edit& itemField(ui::Edit& field, Sortiment& item, ui::Action taken) {
    const auto lookup = [&field, &item](const QString& typed) { return SorValid(field.window(), item, typed); };
    return codeField(field, takingCode(lookup, item.SOR_KAV, std::move(taken)));
}

ui::Edit& variantField(ui::Edit& field, ui::Edit& card, ui::Action taken) {
    const auto lookup = [&field, &card](const QString& typed) {
        // The card is read at each lookup, so a later change of card is respected. While it is
        // blank no variant is searched for and the check fails.
        if (!text::isBlank(card.text())) return SklValid(field.window(), card.text(), typed);
        card.setFocus();
        return false;
    };
    const ui::Check check = takingCode(lookup, Data->ffSklad.SKL_IND, std::move(taken));
    // The message belongs to an explicit request; merely leaving the field moves the focus without
    // it. It comes first because checkNow() then sends the focus to the card.
    const auto lookUp = [&field, &card, check] {
        if (text::isBlank(card.text())) sys::showMessage("Nejprve je třeba vybrat sortiment !");
        checkNow(field, check);
    };
    return field.check(check).onLookup(lookUp).onDoubleClick(lookUp);
}
