#pragma once

#include "platform/ui/Offset.h"

class QWidget;

/// "Sestava poškozených položek": asks for a repair shop and previews its open damage lines.
void reportDamagedItems(QWidget* owner, ui::Offset offset);
