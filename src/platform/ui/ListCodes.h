#pragma once

#include "platform/db/Table.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Offset.h"

namespace ui {

/// The codes of a small table, for a code field. `pick` shows the table's cursor and answers whether a row was chosen;
/// it starts on the typed code, or else on the first row. `taken` finds the cursor on the code's row.
Codes codesIn(const db::Field& code, std::function<bool()> pick, Action taken = {});

/// The same with a list as the picker. The list declares the field that holds its codes, `static const db::Field&
/// key()`, and its offset (Offset.h), so a code field names the list alone:
///
///     form().edit("Doprava", customer.EXT_FDO).codes(codesIn<TPrehledFormaDopravy>(this));
template <class List>
Codes codesIn(QWidget* owner, Action taken = {}) {
    return codesIn(
        List::key(), [owner] { return List(owner).choose(); }, std::move(taken));
}

/// The same at another offset than the list's own, for a window that shows it elsewhere.
template <class List>
Codes codesIn(QWidget* owner, Offset offset, Action taken = {}) {
    const auto pick = [owner, offset] {
        List list(owner);
        list.placeAt(offset);
        return list.choose();
    };
    return codesIn(List::key(), pick, std::move(taken));
}

} // namespace ui
