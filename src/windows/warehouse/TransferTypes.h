#pragma once

#include "platform/ui/Edit.h"

/// The types of issue slips or of receipts, by their `TYP_SEL`, for a code field of the owner.
ui::Codes transferTypeCodes(QWidget* owner, const QString& group);
