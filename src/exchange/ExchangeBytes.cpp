/*
 * Serves a file's blocks by index and keeps their Blake2b digests end to end in digests_, so
 * blocks must be first read in order.
 */
#include "exchange/ExchangeBytes.h"

#include <QCryptographicHash>

namespace {

constexpr auto digestKind = QCryptographicHash::Blake2b_256;
const qsizetype digestSize = QCryptographicHash::hashLength(digestKind);

} // namespace

ExchangeBytes::ExchangeBytes(const QString& path) : file_(path) {
    if (!file_.open(QIODevice::ReadOnly)) throw DamagedFile();
}

QByteArray ExchangeBytes::block(qint64 index) {
    if (!file_.seek(index * blockSize)) throw DamagedFile();
    const QByteArray bytes = file_.read(blockSize);
    if (bytes.size() < blockSize && file_.error() != QFileDevice::NoError) throw DamagedFile();
    const QByteArray digest = QCryptographicHash::hash(bytes, digestKind);
    // With 32-byte digests, block 2 belongs at 64: if 64 bytes are kept this is its first read, if
    // more it is compared, if fewer a block was skipped.
    const qsizetype at = qsizetype(index) * digestSize;
    if (at == digests_.size()) {
        digests_ += digest;
    } else if (at > digests_.size() || QByteArrayView(digests_).sliced(at, digestSize) != digest) {
        throw DamagedFile();
    }
    return bytes;
}
