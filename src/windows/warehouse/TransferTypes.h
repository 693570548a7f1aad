#pragma once

#include "platform/ui/Edit.h"
#include "platform/ui/Offset.h"

#include <optional>

/// The types of issue slips or of receipts, by their `TYP_SEL`, for a code field of the owner. The picker stands at
/// its own offset unless the owner gives one.
ui::Codes transferTypeCodes(QWidget* owner, const QString& group, std::optional<ui::Offset> offset = {});
