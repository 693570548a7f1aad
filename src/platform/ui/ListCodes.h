#pragma once

#include "platform/db/Table.h"
#include "platform/ui/Edit.h"

namespace ui {

/// The codes of a small table, for a code field. `pick` shows the table's cursor and answers whether a row was chosen;
/// it starts on the typed code, or else on the first row. `taken` finds the cursor on the code's row.
Codes codesIn(const db::Field& code, std::function<bool()> pick, Action taken = {});

/// The same with a list as the picker, at an offset from the owner:
///
///     form().edit("Doprava", customer.EXT_FDO).codes(codesIn<TPrehledFormaDopravy>(forms.FDO_FDO, this, {180, 205}));
template <class List>
Codes codesIn(const db::Field& code, QWidget* owner, QPoint offset, Action taken = {}) {
    const auto pick = [owner, offset] {
        List list(owner);
        list.placeAt(owner, offset.x(), offset.y());
        return list.choose();
    };
    return codesIn(code, pick, std::move(taken));
}

} // namespace ui
