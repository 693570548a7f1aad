#pragma once

// The files that a document can be saved as.

#include "platform/files/FileDialogs.h"
#include "platform/print/Document.h"

#include <QByteArray>

namespace print {

/// With embedded fonts, so the Czech text can be searched and copied.
QByteArray toPdf(const Document& document);
/// One self-contained file that keeps the pages as they are.
QByteArray toHtml(const Document& document);
/// The record of the pages themselves, as JSON with a "version".
QByteArray toSnapshot(const Document& document);

QList<files::FileType> fileTypes();

/// In the format that the extension names. After a failure, which throws, an earlier file is still whole.
void save(const Document& document, const QString& path);

/// How files hold a picture: JPEG in base 64.
QString encodedPicture(const Picture& picture);

} // namespace print
