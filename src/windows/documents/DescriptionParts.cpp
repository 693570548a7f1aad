#include "windows/documents/DescriptionParts.h"

ui::Codes codesOf(const HeaderField& field, QWidget* window, ui::Edit& edit) {
    ui::Codes codes = field.codes(window);
    if (!field.emptiedByCancel) return codes;
    // The check refuses the field all the same.
    codes.pick = [pick = std::move(codes.pick), &edit](const QString& typed) {
        std::optional<QString> code = pick(typed);
        if (!code) edit.set({});
        return code;
    };
    return codes;
}
