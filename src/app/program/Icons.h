#pragma once

#include <QIcon>

/// One of the drawings in icons/, which are built into the program.
QIcon programIcon(const QString& name);
