#pragma once

#include <QPoint>
#include <QString>

class QWidget;

/// The variants of a card, from which their journal rows and price history open.
void showVariants(QWidget* owner, const QString& card, QPoint offset);
