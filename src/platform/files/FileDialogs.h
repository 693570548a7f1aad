#pragma once

#include "platform/system/Replaceable.h"

#include <QStringList>

#include <optional>

namespace files {

/// One entry of a dialog's list of file types.
struct FileType {
    QString name;
    /// Without the dot. A saved file that has none of them gets the first.
    QStringList extensions;
};

/// Asks the user for files. Without this service every dialog counts as cancelled.
class FileDialogs : public sys::Replaceable<FileDialogs> {
public:
    struct Request {
        QString title;
        /// The folder, or the file, that the dialog offers first.
        QString start;
        QList<FileType> types;
        /// Whether saving over a file that exists needs the user's yes.
        bool asksToReplace = true;
    };

    virtual std::optional<QString> chooseToOpen(const Request& request) = 0;
    /// Asks before it answers with a file that exists, unless the request says not to.
    virtual std::optional<QString> chooseToSave(const Request& request) = 0;
};

inline std::optional<QString> chooseFileToOpen(const FileDialogs::Request& request) {
    return FileDialogs::current() ? FileDialogs::current()->chooseToOpen(request) : std::nullopt;
}

inline std::optional<QString> chooseFileToSave(const FileDialogs::Request& request) {
    return FileDialogs::current() ? FileDialogs::current()->chooseToSave(request) : std::nullopt;
}

} // namespace files
