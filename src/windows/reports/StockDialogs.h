#pragma once

// Each asks for the choices of a stock report and previews it.

#include "platform/ui/Offset.h"

class QWidget;

/// "Sestava aktuální zásoby na skladě".
void reportCurrentStock(QWidget* owner, ui::Offset offset);
/// "Přepočet zásoby skladu na plochu".
void reportStockAsArea(QWidget* owner, ui::Offset offset);
