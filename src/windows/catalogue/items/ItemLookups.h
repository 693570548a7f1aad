#pragma once

// Card numbers and variants as the user types them: a code that exists is taken, and any other text opens a picker.

#include "platform/ui/Edit.h"

struct Sortiment;

/// True when `Data->ffSortiment` stands on the typed or chosen card, which becomes the remembered item.
bool SorValid(QWidget* owner, const QString& card);
/// The same on a dialog's own cursor, which moves no list behind it and leaves the remembered item alone.
bool SorValid(QWidget* owner, Sortiment& item, const QString& card);

/// True when `Data->ffSklad` stands on the typed or chosen variant of the card.
bool SklValid(QWidget* owner, const QString& card, const QString& variant);

// Code fields. The lookup runs when the field is left, except for the cancelling button, and on its lookup button;
// a cancelled picker keeps the focus in the field. `taken` finds the cursor on the row and copies what it needs:
//
//     ui::Edit& card = itemField(form().edit("Karta skladu", line.DOK_KAV), [this] { takeItem(); });
//     variantField(form().edit("Varianta", line.DOK_IND), card, [this] { takeVariant(); });

ui::Edit& itemField(ui::Edit& field, ui::Action taken = {});
/// On the dialog's own cursor.
ui::Edit& itemField(ui::Edit& field, Sortiment& item, ui::Action taken = {});
/// A variant of the card in the other field, to which the focus goes while that is empty. A double click looks up too.
ui::Edit& variantField(ui::Edit& field, ui::Edit& card, ui::Action taken = {});
