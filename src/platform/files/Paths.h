#pragma once

#include <QString>

namespace files {

/// Takes backslashes for folder separators, and drops doubled and closing ones.
QString path(const QString& written);

/// The same for a file or folder inside `folder`.
QString path(const QString& folder, const QString& name);

/// The path of the file of that name in the folder, whatever the case of its letters there; empty when there is none.
QString findFile(const QString& folder, const QString& name);

/// Whether there is such a folder. An empty path names none.
bool isFolder(const QString& path);

/// A code as a part of a file name that cannot lead out of its folder: separators and control characters become "_".
QString safeName(QString code);

} // namespace files
