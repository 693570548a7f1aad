/*
 * Checks a database file by its header before SQLite opens it, and gives out the process's single
 * instances of SQLite's functions and of the register of open files.
 */
#include "platform/db/engine/SQLiteEngine.h"

#include <QFile>
#include <QFileInfo>

namespace db::sqlite {
namespace {

quint32 bigEndian(const QByteArray& bytes, int at) {
    quint32 number = 0;
    // Bytes 0, 0, 1, 2 give 258.
    for (int byte = at; byte < at + 4; ++byte)
        number = number << 8 | quint8(bytes[byte]);
    return number;
}

} // namespace

const Library& library() {
    static const Library functions;
    return functions;
}

OpenFiles& openFiles() {
    static OpenFiles files;
    return files;
}

void checkFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) throw CannotOpen("Databáze " + path + " neexistuje");
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) throw Damaged(path);
    constexpr int headerSize = 100, pageCountAt = 28, changesAt = 24, validForAt = 92;
    const QByteArray header = file.read(headerSize);
    if (header.size() < headerSize || !header.startsWith(QByteArrayView("SQLite format 3\0", 16))) throw Damaged(path);
    // Bytes 16 and 0 give 4096. The field has no room for 65536, which is written as 1.
    const qint64 pageSize = quint8(header[16]) << 8 | quint8(header[17]);
    const qint64 size = pageSize == 1 ? 65536 : pageSize;
    if (size < 512 || (size & (size - 1)) != 0 || info.size() % size != 0) throw Damaged(path);
    // A pending write-ahead log may still grow the file to what its header says.
    const bool isCounted = bigEndian(header, validForAt) == bigEndian(header, changesAt);
    if (isCounted && bigEndian(header, pageCountAt) > info.size() / size && QFileInfo(path + "-wal").size() == 0)
        throw Damaged(path);
}

} // namespace db::sqlite
