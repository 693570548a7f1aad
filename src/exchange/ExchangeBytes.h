#pragma once

#include "platform/text/Error.h"

#include <QByteArray>
#include <QFile>

/// A file that is no exchange file of ours: broken, cut short, in an unknown encoding, without a document, or changed
/// while it was read.
struct DamagedFile : Error {
    DamagedFile() : Error("Soubor poškozen, nebo špatný formát.") {}
};

/// An exchange file open for reading, in blocks, as many times as its reading needs. The first read of each block
/// keeps its digest and every later read must give the same bytes: a file that changes while it is being read is
/// damaged, so that what is written of it is what was checked.
class ExchangeBytes {
public:
    /// Throws DamagedFile when the file cannot be opened.
    explicit ExchangeBytes(const QString& path);

    static constexpr qint64 blockSize = 64 * 1024;

    /// The block at that index, shorter or empty at the end of the file.
    QByteArray block(qint64 index);

private:
    QFile file_;
    QByteArray digests_; ///< of the blocks read so far, one after another
};
