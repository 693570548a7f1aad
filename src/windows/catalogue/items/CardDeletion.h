#pragma once

#include <QPoint>

class QWidget;

/// Asks for an item card and deletes it, unless it has ever moved.
void deleteChosenCard(QWidget* owner, QPoint offset);
