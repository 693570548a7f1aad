#pragma once

#include <QByteArray>
#include <QString>

namespace files {

/// The whole file. Throws an Error that names it.
QByteArray read(const QString& path);

/// Writes the bytes beside the file and renames them over it, so a failure leaves the old file as it was.
/// Throws an Error that names the file.
void replace(const QString& path, const QByteArray& bytes);

// The same for text files, which are in Windows-1250. Line ends are the caller's.
QString readText(const QString& path);
void replaceText(const QString& path, QStringView text);
inline void replaceText(const QString& path, const QString& text) {
    replaceText(path, QStringView(text));
}

} // namespace files
