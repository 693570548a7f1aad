#pragma once

#include "platform/ui/Offset.h"

#include "platform/ui/Edit.h"

/// Which typed codes are taken without the list.
enum RepairShopCodes { WholeCode, AnyCode };

/// The code of a repair shop. A code that is not taken as typed opens the list of repair shops, in the order of their
/// names, at the offset from the field's window. In a damage line only a whole code of three characters is taken so.
ui::Edit& repairShopField(ui::Edit& field, ui::Offset pickerOffset, RepairShopCodes typed = WholeCode);

/// Opens that list; the chosen code, or nothing.
std::optional<QString> pickRepairShop(QWidget* owner, ui::Offset offset);
