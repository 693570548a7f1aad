#pragma once

#include <QIcon>

/// The file of one of the drawings in icons/, which are built into the program.
QString programIconFile(const QString& name);

/// One of the drawings in icons/.
QIcon programIcon(const QString& name);
