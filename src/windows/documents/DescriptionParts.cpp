/*
 * Turns the description of one header field into a control on a form, either a drop-down list or
 * an edit with its check, codes and calendar.
 */
#include "windows/documents/DescriptionParts.h"

#include "platform/ui/Form.h"

namespace {

ui::Codes codesOf(const HeaderField& field, QWidget* window, ui::Edit& edit) {
    ui::Codes codes = field.codes(window);
    if (!field.emptiedByCancel) return codes;
    // The check refuses the field all the same.
    codes.pick = [pick = std::move(codes.pick), &edit](const QString& typed) {
        // The original picker is moved into the new one, which empties the edit on cancel and
        // still answers none. It refers to the edit, which must outlive the codes.
        std::optional<QString> code = pick(typed);
        if (!code) edit.set({});
        return code;
    };
    return codes;
}

} // namespace

ui::Edit* addHeaderField(ui::Form& form, const HeaderField& field, QWidget* window) {
    if (!field.choices.isEmpty()) {
        ui::ComboBox& list = form.comboBox(field.label, field.choices, field.field);
        if (field.check) list.check(field.check);
        return nullptr;
    }
    ui::Edit& edit = form.edit(field.label, field.field);
    if (field.check) edit.check(field.check);
    if (field.codes) edit.codes(codesOf(field, window, edit));
    if (!field.calendarTitle.isEmpty()) edit.calendar(field.calendarTitle);
    return &edit;
}
