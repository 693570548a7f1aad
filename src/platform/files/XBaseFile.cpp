/*
 * Reads a whole table into memory and checks its structure in the constructor: the fixed header
 * first, then the field list, then the records. The order matters, since each check guards the
 * reads of the next. Afterwards fields_ and rows_ hold only offsets into bytes_, and values are
 * cut out and decoded on request. Callers look up a field once with field() and pass it to text()
 * or integer() with a row number.
 */
#include "platform/files/XBaseFile.h"

#include "platform/files/Files.h"
#include "platform/text/Error.h"
#include "platform/text/Strings.h"

#include <limits>

namespace files {
namespace {

constexpr int headerSize = 32;
constexpr int descriptorSize = 32;
constexpr int nameSize = 11;
constexpr char endOfFields = '\x0D';
constexpr char endOfFile = '\x1A';
constexpr char liveRow = ' ', deletedRow = '*';

/// The low bits of the first byte tell the layout: 3 for dBase III and the files of Clipper, with or without memos.
constexpr int layoutBits = 0x07, dBaseIII = 0x03;

// Reads `size` bytes, at most four, with the lowest first: 0x61 0x01 gives 0x0161. The cast to
// uchar keeps bytes above 0x7F from turning negative and spoiling the higher bits.
quint32 little(const QByteArray& bytes, qsizetype at, int size) {
    quint32 number = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        number = number << 8 | uchar(bytes[at + byte]);
    return number;
}

} // namespace

XBaseFile::XBaseFile(const QString& path) : path_(path), bytes_(read(path)) {
    // Must come first, as the lines below read fixed positions within these 32 bytes.
    if (bytes_.size() < headerSize) damaged("je kratší než hlavička tabulky");
    if ((uchar(bytes_[0]) & layoutBits) != dBaseIII) damaged("není to tabulka dBase III");
    // Kept in 64 bits, so that the count times the record length cannot overflow in readRows().
    const qint64 count = little(bytes_, 4, 4);
    const int headerLength = int(little(bytes_, 8, 2));
    const int recordLength = int(little(bytes_, 10, 2));
    // readFields() reads up to this length without looking at the size of the file again.
    if (headerLength > bytes_.size())
        damaged(QString("hlavička dlouhá %1 bajtů přesahuje konec souboru").arg(headerLength));
    readFields(headerLength);
    // readFields() throws when there are no fields, so there is a last one. The 1 added below is
    // the deletion mark: fields of 8 and 5 bytes need records of 14.
    const int fieldsLength = fields_.back().offset + fields_.back().length;
    if (recordLength != 1 + fieldsLength)
        damaged(QString("délka záznamu %1 neodpovídá délkám polí (%2)").arg(recordLength).arg(1 + fieldsLength));
    readRows(count, headerLength, recordLength);
}

void XBaseFile::damaged(const QString& what) const {
    throw Error("Soubor " + path_ + " je poškozen: " + what + ".");
}

/// The list of fields ends with its mark inside the header; what the header holds after it is empty.
void XBaseFile::readFields(int headerLength) {
    // `at` runs through the header and `offset` through a record. With two fields the end mark
    // stands at 32 + 2 * 32 = 96, so the header takes at least 97 bytes.
    int at = headerSize;
    int offset = 0;
    for (; at < headerLength && bytes_[at] != endOfFields; at += descriptorSize) {
        if (at + descriptorSize > headerLength) damaged("seznam polí přesahuje délku hlavičky");
        const QByteArray descriptor = bytes_.mid(at, descriptorSize);
        // The name is read up to its first zero byte, so whatever follows it in the 11 bytes is
        // ignored; a name that fills all of them is taken whole.
        XBaseField field{.name = QString::fromLatin1(descriptor.first(nameSize).data()).trimmed(),
                         .type = descriptor[nameSize],
                         .offset = offset,
                         .length = uchar(descriptor[16]),
                         .decimals = uchar(descriptor[17])};
        // Clipper keeps the high byte of a long text's length where other fields have their decimals.
        if (field.type == 'C') field.length += std::exchange(field.decimals, 0) * 256;
        // Tested once the high byte is in: a character field with the length bytes 0 and 1 is 256
        // long, not empty.
        if (field.name.isEmpty() || field.length == 0) damaged(QString("pole %1 je poškozeno").arg(fields_.size() + 1));
        offset += field.length;
        fields_.push_back(field);
    }
    // The loop ran to the end of the header without meeting the mark.
    if (at >= headerLength) damaged(QString("délka hlavičky %1 neodpovídá seznamu polí").arg(headerLength));
    if (fields_.empty()) damaged("tabulka nemá žádná pole");
    for (int rest = at + 1; rest < headerLength; ++rest)
        if (bytes_[rest] != '\0') damaged(QString("délka hlavičky %1 neodpovídá seznamu polí").arg(headerLength));
}

/// The records fill the file to its end, but for the mark that may close it.
void XBaseFile::readRows(qint64 count, int headerLength, int recordLength) {
    // With a header of 97 bytes and three records of 14, the records end at 139. The file may then
    // have 139 bytes, or 140 if the last is the end mark.
    const qint64 end = headerLength + count * recordLength;
    if (end > bytes_.size()) damaged(QString("počet záznamů (%1) přesahuje konec souboru").arg(count));
    const qint64 rest = bytes_.size() - end;
    if (rest > 1 || (rest == 1 && bytes_.back() != endOfFile))
        damaged(QString("počet záznamů (%1) nesouhlasí s délkou souboru").arg(count));
    for (qint64 record = 0; record < count; ++record) {
        const qsizetype at = qsizetype(headerLength + record * recordLength);
        // Deleted records are passed over but still checked for their mark. Row numbers therefore
        // count live records only and can be lower than the place in the file.
        if (bytes_[at] == liveRow)
            rows_.push_back(at + 1);
        else if (bytes_[at] != deletedRow)
            damaged(QString("záznam %1 nezačíná značkou smazání").arg(record + 1));
    }
}

// The first field of that name decides: if its type is not among the letters in `types`, this
// throws and looks no further. The reference points into fields_, so it must not outlive the
// table.
const XBaseField& XBaseFile::field(const QString& name, const QByteArray& types) const {
    for (const XBaseField& field : fields_)
        if (field.name.compare(name, Qt::CaseInsensitive) == 0) {
            if (!types.contains(field.type)) damaged(QString("pole %1 má typ %2").arg(name, QChar(field.type)));
            return field;
        }
    throw Error("Soubor " + path_ + " neobsahuje pole " + name + ".");
}

// The field must come from this same table. Its offset and length then stay within the record, as
// the constructor has compared their sum with the record length.
QByteArray XBaseFile::value(qsizetype row, const XBaseField& field) const {
    return bytes_.sliced(rows_.at(row) + field.offset, field.length);
}

QString XBaseFile::text(qsizetype row, const XBaseField& field) const {
    QByteArray bytes = value(row, field);
    // Stripped as bytes, before decoding. A blank value ends up empty, which also ends the loop.
    while (bytes.endsWith(' ') || bytes.endsWith('\0'))
        bytes.chop(1);
    return text::fromCodePage852(bytes);
}

// Accepts "  12" and "12.00" as 12, but throws for "12.50", for ".00", which has no digits before
// its point, and for a lone sign.
qint32 XBaseFile::integer(qsizetype row, const XBaseField& field) const {
    const QByteArray written = value(row, field).trimmed();
    if (written.isEmpty()) return 0;
    // A field with decimals may hold a whole number, with zeros after its point.
    const qsizetype point = written.indexOf('.');
    const QByteArray whole = point < 0 ? written : written.first(point);
    bool isNumber = !whole.isEmpty() && whole != "-" && whole != "+";
    for (const char fraction : written.sliced(point < 0 ? written.size() : point + 1))
        isNumber = isNumber && fraction == '0';
    // Parsed in 64 bits so that the range check below sees the true number: 3000000000 is refused,
    // not wrapped round.
    const qint64 number = isNumber ? whole.toLongLong(&isNumber) : 0;
    if (!isNumber || number < std::numeric_limits<qint32>::min() || number > std::numeric_limits<qint32>::max()) {
        // Works back from the position to the place in the file, deleted records included and
        // counted from 1. With a header of 97 and records of 14, position 126 gives (126 - 1 - 97)
        // / 14 + 1 = 3.
        const qsizetype record = (rows_.at(row) - 1 - little(bytes_, 8, 2)) / little(bytes_, 10, 2) + 1;
        damaged(QString("pole %1 záznamu %2 neobsahuje celé číslo (\"%3\")")
                    .arg(field.name)
                    .arg(record)
                    .arg(QString::fromLatin1(written)));
    }
    return qint32(number);
}

} // namespace files
