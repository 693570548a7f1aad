#pragma once

#include <QByteArray>
#include <QString>

#include <bit>

namespace files {

/// Binary data with the low byte first.
struct LittleEndian {
    QByteArray bytes;

    LittleEndian& u8(quint8 value) { return number(value, 1); }
    LittleEndian& u16(quint16 value) { return number(value, 2); }
    LittleEndian& u32(quint32 value) { return number(value, 4); }
    LittleEndian& f64(double value) { return number(std::bit_cast<quint64>(value), 8); }
    LittleEndian& utf16(const QString& text) {
        for (const QChar unit : text)
            u16(unit.unicode());
        return *this;
    }
    LittleEndian& raw(const QByteArray& more) {
        bytes += more;
        return *this;
    }
    LittleEndian& zeros(int count) { return raw(QByteArray(count, 0)); }

private:
    LittleEndian& number(quint64 value, int size) {
        for (int byte = 0; byte < size; ++byte)
            bytes += char(value >> 8 * byte);
        return *this;
    }
};

/// The container of an .xls file (a compound file, version 3) with one stream in it.
QByteArray compoundFile(const QString& streamName, QByteArray stream);

} // namespace files
