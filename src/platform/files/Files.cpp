/*
 * Reads and replaces whole files, and throws an Error with the path and Qt's reason when that
 * fails. The text functions add just the conversion from and to Windows-1250.
 */
#include "platform/files/Files.h"

#include "platform/text/Error.h"
#include "platform/text/Strings.h"

#include <QFile>
#include <QSaveFile>

namespace files {

QByteArray read(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    // Checked after both steps, so a failed open and a read that broke off end here alike.
    if (file.error() != QFile::NoError) throw Error("Soubor " + path + " nelze přečíst: " + file.errorString());
    return bytes;
}

void replace(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Stops at the first failure, so a short write is not committed.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        throw Error("Soubor " + path + " nelze zapsat: " + file.errorString());
}

QString readText(const QString& path) {
    return text::fromWindows1250(read(path));
}

void replaceText(const QString& path, QStringView text) {
    replace(path, text::toWindows1250(text));
}

} // namespace files
