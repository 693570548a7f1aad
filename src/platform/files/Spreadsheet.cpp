/*
 * Builds the workbook in memory, as a stream of records inside a compound file. Rows are encoded
 * as they arrive: their cells go into cells_ as finished records, while the texts are pooled and
 * the column widths grow beside them. bytes() then puts the globals, which carry the pool of
 * texts, before the sheet, which carries the widths, the row count and the cells. It changes
 * nothing, so more rows may be added after it and bytes() called again.
 */
#include "platform/files/Spreadsheet.h"

#include "platform/text/Error.h"

#include <QDateTime>

#include <algorithm>

namespace files {

/// Positions in the workbook's list of cell formats, whose first fifteen are reserved.
enum class Spreadsheet::Style : quint16 { General = 15, Text, Date, Time, DateTime };

namespace {

// Row and column numbers are stored from 0 in 16 bits, so the last row, 65535, just fits.
constexpr int mostRows = 65536;
constexpr int mostColumns = 256;
// In bytes, for the body of a record without its four bytes of identifier and length.
constexpr int longestRecord = 8224;
/// A text of this length still fits into one record.
constexpr int longestText = 4000;
// Widths are in characters. Numbers and dates count as this long whatever their digits, as they
// are not formatted here.
constexpr qsizetype numberWidth = 10;
constexpr qsizetype widestColumn = 60;

enum class Record : quint16 {
    End = 0x000A,
    Font = 0x0031,
    Continue = 0x003C,
    WorkbookWindow = 0x003D,
    CodePage = 0x0042,
    Author = 0x005C,
    Column = 0x007D,
    Sheet = 0x0085,
    CellFormat = 0x00E0,
    Texts = 0x00FC,
    TextCell = 0x00FD,
    Dimensions = 0x0200,
    NumberCell = 0x0203,
    SheetWindow = 0x023E,
    NamedStyle = 0x0293,
    NumberFormat = 0x041E,
    Begin = 0x0809,
};

enum class Section : quint16 { Globals = 0x05, Sheet = 0x10 };

// A record is its identifier, the length of its body in bytes and the body. The length has 16
// bits, so whoever fills a long body must split it first, as writeTexts() does.
void write(LittleEndian& out, Record record, const LittleEndian& body = {}) {
    out.u16(quint16(record)).u16(body.bytes.size()).raw(body.bytes);
}

void begin(LittleEndian& out, Section section) {
    constexpr quint16 biff8 = 0x0600;
    write(out, Record::Begin, LittleEndian().u16(biff8).u16(quint16(section)).u16(3515).u16(1996).u32(0).u32(6));
}

// A text is its length, a mark that its letters take two bytes, and the letters.
QByteArray longText(const QString& text) {
    // The length counts UTF-16 units, not bytes: "abc" gives 3, the mark and six bytes, nine bytes
    // in all.
    return LittleEndian().u16(text.size()).u8(1).utf16(text).bytes;
}

// Here the length is a single byte, so this form suits only texts of up to 255 letters, such as
// the names of the font and the sheet.
QByteArray shortText(const QString& text) {
    return LittleEndian().u8(text.size()).u8(1).utf16(text).bytes;
}

void writeFonts(LittleEndian& out) {
    constexpr int required = 4;
    constexpr quint16 tenPoints = 200, automaticColour = 0x7FFF, regular = 400;
    for (int font = 0; font < required; ++font)
        write(out, Record::Font,
              LittleEndian().u16(tenPoints).u16(0).u16(automaticColour).u16(regular).zeros(6).raw(shortText("Arial")));
}

// The number format is a number known to the format itself or one defined by a NumberFormat
// record. With 0, the general one, the flag for an own number format stays off.
void writeCellFormat(LittleEndian& out, quint16 numberFormat, bool isReserved = false) {
    constexpr quint16 ofStyle = 0xFFF5, ofCell = 0x0001, alignedToBottom = 0x20, ownNumberFormat = 0x0400;
    constexpr quint16 automaticColours = 0x20C0;
    LittleEndian format;
    format.u16(0).u16(numberFormat).u16(isReserved ? ofStyle : ofCell).u16(alignedToBottom);
    write(out, Record::CellFormat, format.u16(numberFormat ? ownNumberFormat : 0).zeros(8).u16(automaticColours));
}

/// In the order of Spreadsheet::Style.
void writeStyles(LittleEndian& out, int reserved) {
    // The cell formats must come out in exactly this order, because cells refer to them by
    // position: the reserved ones take 0 to 14, then follow General at 15, Text at 16 and the own
    // formats from 17 on. The own number formats get the numbers 164, 165 and 166, in the order of
    // the list. A new style needs its place both here and in the enumeration.
    constexpr quint16 general = 0, text = 49, firstOwn = 164, normalStyle = 0x8000;
    const QStringList ownFormats{R"(d\.m\.yyyy)", "h:mm:ss", R"(d\.m\.yyyy\ h:mm:ss)"};
    for (int own = 0; own < ownFormats.size(); ++own)
        write(out, Record::NumberFormat, LittleEndian().u16(firstOwn + own).raw(longText(ownFormats[own])));
    for (int format = 0; format < reserved; ++format)
        writeCellFormat(out, general, true);
    writeCellFormat(out, general);
    writeCellFormat(out, text);
    for (int own = 0; own < ownFormats.size(); ++own)
        writeCellFormat(out, firstOwn + own);
    write(out, Record::NamedStyle, LittleEndian().u16(normalStyle).u8(0).u8(0xFF));
}

// Writes the pool of texts, over as many records as it takes. The first is a Texts record and the
// rest continue it; only the first starts with the two counts, the uses in cells and the different
// texts.
void writeTexts(LittleEndian& out, const QStringList& texts, quint32 uses) {
    Record record = Record::Texts;
    LittleEndian body;
    body.u32(uses).u32(texts.size());
    for (const QString& text : texts) {
        const QByteArray encoded = longText(text);
        // A text that no longer fits moves whole to the next record, so none is split. This relies
        // on longestText: 4000 letters encode to 8003 bytes, which fit into 8224 even after the
        // eight bytes of the counts.
        if (body.bytes.size() + encoded.size() > longestRecord)
            write(out, std::exchange(record, Record::Continue), std::exchange(body, {}));
        body.raw(encoded);
    }
    write(out, record, body);
}

// Spreadsheets count time in days.
double days(QDate date) {
    // Counting from 30 December 1899 makes 1 March 1900 day 61, as spreadsheets have it: they
    // count a 29 February 1900 that never was. Later dates agree as well.
    return double(QDate(1899, 12, 30).daysTo(date));
}

double days(QTime time) {
    // A time is the fraction of a day: 18:00 gives 0.75. The divisor is a double, or the division
    // would drop the fraction.
    return time.msecsSinceStartOfDay() / (24 * 60 * 60 * 1000.0);
}

} // namespace

// The number of titles fixes the number of columns for good. The titles themselves are added as
// row 0 and so use up one of the rows.
Spreadsheet::Spreadsheet(const QStringList& titles) : widths_(titles.size()) {
    if (titles.size() > mostColumns) throw Error(QString("Soubor XLS pojme nejvýše %1 sloupců.").arg(mostColumns));
    addRow(QVariantList(titles.begin(), titles.end()));
}

void Spreadsheet::addRow(const QVariantList& values) {
    if (rows_ == mostRows) throw Error(QString("Soubor XLS pojme nejvýše %1 řádků.").arg(mostRows));
    // Goes by the columns, not by the values: a shorter row leaves its last cells empty, and
    // values beyond the last title are not used.
    for (quint16 column = 0; column < widths_.size(); ++column)
        addCell(column, values.value(column));
    // Raised only after the cells are written, since they take rows_ as their own row number.
    ++rows_;
}

void Spreadsheet::addCell(quint16 column, const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::UnknownType: return;
    case QMetaType::QString: return addText(column, value.toString());
    case QMetaType::Bool: return addText(column, value.toBool() ? "True" : "False");
    case QMetaType::QDate: return addNumber(column, Style::Date, days(value.toDate()), numberWidth);
    case QMetaType::QTime: return addNumber(column, Style::Time, days(value.toTime()), numberWidth);
    case QMetaType::QDateTime: {
        const QDateTime moment = value.toDateTime();
        // Midnight counts as no time at all, so the cell shows just the date. Noon on 1 January
        // 2024 becomes 45292.5 and is shown with its time.
        if (moment.time() == QTime(0, 0)) return addCell(column, moment.date());
        return addNumber(column, Style::DateTime, days(moment.date()) + days(moment.time()), 2 * numberWidth);
    }
    default: return addNumber(column, Style::General, value.toDouble(), numberWidth);
    }
}

void Spreadsheet::addText(quint16 column, const QString& text) {
    if (text.isEmpty()) return;
    if (text.size() > longestText) throw Error(QString("Buňka souboru XLS pojme nejvýše %1 znaků.").arg(longestText));
    // The position is the one the text is about to take in texts_, so it must be read before the
    // text is appended. After "A", "B" and "A" the pool holds two texts, textCells_ is 3 and the
    // third cell refers to position 0.
    if (!textPositions_.contains(text)) {
        textPositions_.insert(text, texts_.size());
        texts_ << text;
    }
    ++textCells_;
    write(cells_, Record::TextCell,
          LittleEndian().u16(rows_).u16(column).u16(quint16(Style::Text)).u32(textPositions_.value(text)));
    widths_[column] = std::max(widths_[column], text.size());
}

void Spreadsheet::addNumber(quint16 column, Style style, double number, qsizetype shownLength) {
    write(cells_, Record::NumberCell, LittleEndian().u16(rows_).u16(column).u16(quint16(style)).f64(number));
    widths_[column] = std::max(widths_[column], shownLength);
}

// The first call of globals() only measures. The offset takes four bytes whatever its value, so
// the second call, with the real offset, returns the same length.
QByteArray Spreadsheet::bytes() const {
    // The globals say where the sheet starts, which is at their own end.
    return compoundFile("Workbook", globals(globals(0).size()) + sheet());
}

QByteArray Spreadsheet::globals(quint32 sheetOffset) const {
    constexpr quint16 unicode = 1200, scrollBarsAndTabs = 0x38;
    constexpr int authorRoom = 112;
    LittleEndian out;
    begin(out, Section::Globals);
    // Filled up with blanks to a fixed 112 bytes, counted after encoding: the 19 letters take 41
    // of them.
    write(out, Record::Author, LittleEndian().raw(longText("Export do MS Excelu").leftJustified(authorRoom, ' ')));
    write(out, Record::CodePage, LittleEndian().u16(unicode));
    write(out, Record::WorkbookWindow,
          LittleEndian().zeros(4).u16(16000).u16(10000).u16(scrollBarsAndTabs).zeros(4).u16(1).u16(600));
    writeFonts(out);
    // The position of General is also the number of reserved formats before it.
    writeStyles(out, int(Style::General));
    write(out, Record::Sheet, LittleEndian().u32(sheetOffset).u16(0).raw(shortText("Sestava")));
    writeTexts(out, texts_, textCells_);
    write(out, Record::End);
    return out.bytes;
}

QByteArray Spreadsheet::sheet() const {
    constexpr quint16 unitsPerCharacter = 256, gridHeadingsAndZeros = 0x06B6, automaticColour = 64;
    LittleEndian out;
    begin(out, Section::Sheet);
    for (quint16 column = 0; column < widths_.size(); ++column) {
        // Widths are stored in 256ths of a character, with two characters to spare. A longest text
        // of 10 gives 12 * 256 = 3072; the limit of 60 gives 15872, which still fits 16 bits.
        const qsizetype width = (std::min(widths_[column], widestColumn) + 2) * unitsPerCharacter;
        write(out, Record::Column,
              LittleEndian().u16(column).u16(column).u16(width).u16(quint16(Style::General)).u32(0));
    }
    // First row and one past the last, then the same for columns. The row bounds take 32 bits, as
    // a full sheet ends at 65536.
    write(out, Record::Dimensions, LittleEndian().u32(0).u32(rows_).u16(0).u16(widths_.size()).u16(0));
    // The cells are already complete records, in the order of their rows and columns.
    out.raw(cells_.bytes);
    write(out, Record::SheetWindow, LittleEndian().u16(gridHeadingsAndZeros).u32(0).u32(automaticColour).zeros(8));
    write(out, Record::End);
    return out.bytes;
}

} // namespace files
