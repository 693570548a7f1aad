#pragma once

// Each asks for the period and previews the overview. The dialog is centred over its owner unless it is given an
// offset.

#include "platform/ui/Offset.h"

#include <optional>

class QWidget;

void showIssueSlipOverview(QWidget* owner, std::optional<ui::Offset> offset = {});
void showReceiptOverview(QWidget* owner, std::optional<ui::Offset> offset = {});
void showDeliveryOverview(QWidget* owner, std::optional<ui::Offset> offset = {});
