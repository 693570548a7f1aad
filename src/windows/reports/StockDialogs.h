#pragma once

// Each asks for the choices of a stock report and previews it.

#include "platform/ui/Offset.h"

#include <optional>

class QWidget;

/// "Sestava aktuální zásoby na skladě".
void reportCurrentStock(QWidget* owner, ui::Offset offset);
/// "Přepočet zásoby skladu na plochu".
void reportStockAsArea(QWidget* owner, ui::Offset offset);

/// "Sestava zásoby na skladě k datu": from the day of the opening stock to a chosen day. A dialog without an offset
/// stands in the middle of its owner.
void reportStockAtDate(QWidget* owner, std::optional<ui::Offset> offset);
/// "Dokladová sestava skladových pohybů", the turnover of a period.
void reportTurnover(QWidget* owner, ui::Offset offset);
/// "Výpis změny stavu skladu", what the branches took and gave back in a period.
void reportStockMovements(QWidget* owner, ui::Offset offset);
/// "Sestava výdeje dle typu", the issues of one type in a period.
void reportIssuesByType(QWidget* owner, ui::Offset offset);
