#pragma once

#include <QPoint>

class QWidget;

/// "Sestava ceníku": asks for the price list and previews it.
void reportPriceList(QWidget* owner, QPoint offset);
