/*
 * Builds a code field's callbacks around one table, whose cursor carries the choice between them.
 */
#include "platform/ui/ListCodes.h"

namespace ui {

Codes codesIn(const db::Field& code, std::function<bool()> pick, Action taken) {
    // The callbacks keep a reference to `code`, so the field must outlive them.
    const auto find = [&code](const QString& text) { return !text.isEmpty() && code.table().locate(code, text); };
    const auto pickFrom = [&code, find, pick = std::move(pick)](const QString& typed) -> std::optional<QString> {
        if (!find(typed.trimmed())) code.table().first();
        if (!pick()) return {};
        return code.asText();
    };
    return {.find = find, .pick = pickFrom, .taken = std::move(taken)};
}

} // namespace ui
