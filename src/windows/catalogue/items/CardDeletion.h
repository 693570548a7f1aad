#pragma once

#include "platform/ui/Offset.h"

class QWidget;

/// Asks for an item card and deletes it, unless it has ever moved.
void deleteChosenCard(QWidget* owner, ui::Offset offset);
