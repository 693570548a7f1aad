/*
 * Builds the bytes of an xBase table in memory: a header with one descriptor per column, then the
 * records at fixed width, then an end mark. The lengths in the header are computed from the same
 * columns that lay out the records, so the two agree. basisColumns() and basisRow() supply a ready
 * layout and rows that fit it.
 */
#include "support/XBaseWriter.h"

#include <QStringEncoder>

#include <stdexcept>

namespace {

constexpr int headerSize = 32, descriptorSize = 32;

// Writes the lowest byte first: 300 in two bytes becomes 0x2C, 0x01. The bytes must exist already,
// as nothing here extends the array on purpose.
void putLittle(QByteArray& bytes, int at, quint32 number, int size) {
    for (int byte = 0; byte < size; ++byte)
        bytes[at + byte] = char(number >> (8 * byte) & 0xFF);
}

QByteArray inCodePage852(const QString& text) {
    QStringEncoder encoder("IBM852");
    return encoder(text);
}

} // namespace

QByteArray xBaseTable(const std::vector<XBaseColumn>& columns, const std::vector<XBaseRow>& rows) {
    // The extra byte is the 0x0D that closes the descriptors. Five columns give 32 + 5 * 32 + 1 =
    // 193.
    const int headerLength = headerSize + descriptorSize * int(columns.size()) + 1;
    // Starts at 1 for the deletion mark in front of each record. The basis columns give 1 + 10 + 6
    // + 2 + 20 + 11 = 50.
    int recordLength = 1;
    for (const XBaseColumn& column : columns)
        recordLength += column.length;

    QByteArray header(headerSize, '\0');
    header[0] = '\x03';
    header[1] = char(124), header[2] = char(3), header[3] = char(15); // last written on 15 March 2024
    putLittle(header, 4, quint32(rows.size()), 4);
    putLittle(header, 8, headerLength, 2);
    putLittle(header, 10, recordLength, 2);
    for (const XBaseColumn& column : columns) {
        QByteArray descriptor(descriptorSize, '\0');
        // Overwrites as many zeros as the name has characters, so the descriptor keeps its 32
        // bytes. A name of up to 10 characters leaves a zero before the type at 11.
        descriptor.replace(0, int(column.name.size()), column.name.toLatin1());
        descriptor[11] = column.type;
        descriptor[16] = char(column.length);
        descriptor[17] = char(column.decimals);
        header += descriptor;
    }
    header += '\x0D';

    QByteArray records;
    for (const XBaseRow& row : rows) {
        records += row.isDeleted ? '*' : ' ';
        for (size_t at = 0; at < columns.size(); ++at) {
            const XBaseColumn& column = columns[at];
            // A row with fewer values than columns yields empty text here, which is written as
            // blanks.
            const QByteArray value = inCodePage852(row.values.value(qsizetype(at)));
            // The length is checked after encoding, because the column's width counts bytes.
            // Without the check the padding would get a negative size.
            if (value.size() > column.length) throw std::invalid_argument("a value longer than its column");
            const QByteArray padding(column.length - value.size(), ' ');
            records += column.type == 'N' ? padding + value : value + padding;
        }
    }
    return header + records + '\x1A';
}

const std::vector<XBaseColumn>& basisColumns() {
    static const std::vector<XBaseColumn> columns{
        {"POD_PCD", 'C', 10}, {"POD_KAV", 'C', 6}, {"POD_IND", 'C', 2}, {"POD_NAZ", 'C', 20}, {"POD_KSD", 'N', 11}};
    return columns;
}

XBaseRow basisRow(const QString& card, const QString& variant, const QString& count, const QString& document) {
    // The values follow the order of basisColumns(), not of the parameters: the document comes
    // first and the quantity last.
    return {{document, card, variant, "Rám lešení", count}};
}
