#pragma once

#include "platform/ui/Offset.h"

class QWidget;

/// "Sestava ceníku": asks for the price list and previews it.
void reportPriceList(QWidget* owner, ui::Offset offset);
