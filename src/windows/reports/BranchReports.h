#pragma once

// Each asks for a customer's branch and previews its report.

#include <QPoint>

class QWidget;

void reportRentalHistory(QWidget* owner, QPoint offset);
void reportRentalState(QWidget* owner, QPoint offset);
