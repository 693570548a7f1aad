#pragma once

// Each asks for the period and previews the overview. The dialog is centred over a list; the main menu gives an offset.

#include <QPoint>

#include <optional>

class QWidget;

void showIssueSlipOverview(QWidget* owner, std::optional<QPoint> offset = {});
void showReceiptOverview(QWidget* owner, std::optional<QPoint> offset = {});
void showDeliveryOverview(QWidget* owner);
