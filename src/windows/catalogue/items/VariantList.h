#pragma once

#include "platform/ui/Offset.h"

#include <QString>

class QWidget;

/// The variants of a card, from which their journal rows and price history open. Two windows open it, each at its
/// own offset.
void showVariants(QWidget* owner, const QString& card, ui::Offset offset);
