#include "app/program/Icons.h"

QString programIconFile(const QString& name) {
    Q_INIT_RESOURCE(icons); // the linker would drop a static library's resources that nothing names
    return ":/icons/" + name + ".svg";
}

QIcon programIcon(const QString& name) {
    return QIcon(programIconFile(name));
}
