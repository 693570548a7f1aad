#pragma once

// Each asks for the period and previews the overview. The dialog is centred over a list; the main menu gives an offset.

#include "platform/ui/Offset.h"

#include <optional>

class QWidget;

void showIssueSlipOverview(QWidget* owner, std::optional<ui::Offset> offset = {});
void showReceiptOverview(QWidget* owner, std::optional<ui::Offset> offset = {});
void showDeliveryOverview(QWidget* owner);
