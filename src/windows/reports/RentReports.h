#pragma once

// The reports that compute rent from the rental history. Each asks for its choices and previews the report.

#include "platform/ui/Offset.h"

class QWidget;

/// "Podkladová sestava fakturace", over a period.
void reportBillingBasis(QWidget* owner, ui::Offset offset);
/// "Sestava rentability skladu", over a period, perhaps of one group of items.
void reportRentability(QWidget* owner, ui::Offset offset);
/// "Nájem položky skladu": the rent of one card over a period.
void reportItemRent(QWidget* owner, ui::Offset offset);
