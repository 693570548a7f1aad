/*
 * Normalises paths and finds files whatever the case of their letters, so that names written with
 * backslashes and in any case still match.
 */
#include "platform/files/Paths.h"

#include <QDir>

namespace files {

QString path(const QString& written) {
    return QDir::cleanPath(QString(written).replace('\\', '/'));
}

QString path(const QString& folder, const QString& name) {
    // An empty folder adds no slash, or "a.txt" would turn into the absolute "/a.txt".
    return path(folder.isEmpty() ? name : folder + '/' + name);
}

QString findFile(const QString& folder, const QString& name) {
    if (folder.isEmpty()) return {};
    const QDir inside(path(folder));
    // The exact name wins over one that differs in case, and spares reading the whole folder.
    if (inside.exists(name)) return path(folder, name);
    for (const QString& entry : inside.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return path(folder, entry);
    return {};
}

bool isFolder(const QString& path) {
    return !path.isEmpty() && QDir(path).exists();
}

QString safeName(QString code) {
    // These two hold no separator, so the loop below would let them through unchanged.
    if (code == "." || code == "..") return code.fill('_');
    for (QChar& character : code)
        if (character == '/' || character == '\\' || character.category() == QChar::Other_Control) character = '_';
    return code;
}

} // namespace files
