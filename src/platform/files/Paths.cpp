#include "platform/files/Paths.h"

#include <QDir>

namespace files {

QString path(const QString& written) {
    return QDir::cleanPath(QString(written).replace('\\', '/'));
}

QString path(const QString& folder, const QString& name) {
    return path(folder.isEmpty() ? name : folder + '/' + name);
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QDir(path).exists();
}

QString safeName(QString code) {
    if (code == "." || code == "..") return code.fill('_');
    for (QChar& character : code)
        if (character == '/' || character == '\\' || character.category() == QChar::Other_Control) character = '_';
    return code;
}

} // namespace files
