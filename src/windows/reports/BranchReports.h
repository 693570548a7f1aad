#pragma once

// Each asks for a customer's branch and previews its report.

#include "platform/ui/Offset.h"

class QWidget;

void reportRentalHistory(QWidget* owner, ui::Offset offset);
void reportRentalState(QWidget* owner, ui::Offset offset);
void reportRentalAnalysis(QWidget* owner, ui::Offset offset);
