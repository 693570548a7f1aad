#pragma once

// The reports on goods sold over the counter. Each asks for its choices and previews the report.

#include "platform/ui/Offset.h"

class QWidget;

/// "Sestava kontroly marží": a period and a range of margins.
void reportMarginCheck(QWidget* owner, ui::Offset offset);
/// "Sestava prodeje za odběratele ": a period and a customer's branch.
void reportSalesByCustomer(QWidget* owner, ui::Offset offset);
