#include "app/program/Icons.h"

QIcon programIcon(const QString& name) {
    Q_INIT_RESOURCE(icons); // the linker would drop a static library's resources that nothing names
    return QIcon(":/icons/" + name + ".svg");
}
