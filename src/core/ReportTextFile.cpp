/*
 * Builds the whole text of an export in memory and hands it over in one piece. writeReportTextFile
 * starts with firstLine, then fetches the rows in blocks and sends each field's value through
 * appendWritten, which picks a writer by the field's type. The writers all add to the same string
 * and put the quotes themselves, while the delimiter and the line end come from the loop. An
 * invalid value adds nothing, so its place shows as a bare delimiter.
 */
#include "core/ReportTextFile.h"

#include "platform/db/Table.h"
#include "platform/files/Files.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

#include <cmath>

namespace {

constexpr int rowsAtOnce = 1024;
constexpr auto lineEnd = u"\r\n";

/// What stands for a character that would break the file; nothing for the others. A value never spans lines.
const char16_t* codeOf(QChar character) {
    switch (character.unicode()) {
    case '"': return u"\"\"";
    // The percent sign begins the other codes, so it is doubled itself: a typed "a%n" becomes
    // "a%%n", while a real line feed becomes "%n".
    case '%': return u"%%";
    case '\0': return u"%0";
    case '\n': return u"%n";
    case '\r': return u"%c";
    default: return nullptr;
    }
}

/// An empty value is nothing at all.
void appendQuoted(std::u16string& file, const QString& value) {
    if (value.isEmpty()) return;
    file += '"';
    // Every character that needs a code lies at or below '%'.
    bool isPlain = true;
    for (const QChar character : value)
        isPlain &= character.unicode() > '%';
    // Only a shortcut: a value with a space, which also lies below '%', takes the loop below and
    // comes out the same.
    if (isPlain) {
        file.append(reinterpret_cast<const char16_t*>(value.utf16()), size_t(value.size()));
        file += '"';
        return;
    }
    for (const QChar character : value) {
        if (const char16_t* code = codeOf(character))
            file += code;
        else
            file += character.unicode();
    }
    file += '"';
}

// For texts that hold nothing in need of a code, since they are copied as they are.
void appendQuoted(std::u16string& file, const char16_t* plain) {
    file += '"';
    file += plain;
    file += '"';
}

/// A date as "31/12/2024".
void appendDate(std::u16string& file, QDate date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    if (year < 0 || year > 9999) return appendQuoted(file, text::date(date).replace('.', '/'));
    const auto digits = [&](int number, int count) {
        char16_t written[4];
        // Filled from the last digit backwards, so short numbers get leading zeros: 7 with a count
        // of 2 gives "07". The buffer holds four digits, hence the range check on the year.
        for (int at = count - 1; at >= 0; --at, number /= 10)
            written[at] = char16_t(u'0' + number % 10);
        file.append(written, size_t(count));
    };
    file += '"';
    digits(day, 2);
    file += '/';
    digits(month, 2);
    file += '/';
    digits(year, 4);
    file += '"';
}

/// A number as text::general() writes it, with a point; a whole one, the common case, without a text between.
void appendNumber(std::u16string& file, double value) {
    // Zero goes the long way because the digit loop below would write nothing for it. NaN differs
    // from its own truncation, so it goes there too. The limit leaves at most 15 digits and a sign
    // for the 20 places.
    if (constexpr double wholeDigits = 1e15; value == 0 || std::abs(value) >= wholeDigits || std::trunc(value) != value)
        return appendQuoted(file, text::general(value, text::Mark::Point));
    char16_t written[20];
    char16_t* start = std::end(written);
    for (auto number = qint64(std::abs(value)); number > 0; number /= 10)
        *--start = char16_t(u'0' + number % 10);
    if (value < 0) *--start = u'-';
    file += '"';
    file.append(start, std::end(written));
    file += '"';
}

void appendWritten(std::u16string& file, db::Type type, const db::Value& value) {
    if (!value.isValid()) return;
    switch (type) {
    case db::Type::Number: return appendNumber(file, value.toDouble());
    case db::Type::Flag: return appendQuoted(file, value.toBool() ? u"True" : u"False");
    case db::Type::Date:
        if (const QDate date = value.toDate(); date.isValid()) appendDate(file, date);
        return;
    case db::Type::DateTime: return appendQuoted(file, text::dateTime(value.toDateTime()).replace('.', '/'));
    case db::Type::Time: return appendQuoted(file, text::time(value.toTime()));
    default:
        if (value.typeId() == QMetaType::QString)
            return appendQuoted(file, *static_cast<const QString*>(value.constData()));
        return appendQuoted(file, value.toString());
    }
}

std::u16string firstLine(const db::Table& rows, ReportTextForm form) {
    QString line;
    for (const db::Field* field : rows.fields()) {
        QString heading = form.showsTitles ? field->title() : field->name();
        line += '"' + heading.replace('"', "\"\"") + '"' + form.delimiter;
    }
    return line.toStdU16String() + lineEnd;
}

} // namespace

void writeReportTextFile(db::Table& rows, const QString& path, ReportTextForm form) {
    std::u16string file = firstLine(rows, form);
    const std::vector<db::Field*>& fields = rows.fields();
    // Each block continues from the last row of the one before. An empty block ends the loop, so
    // without rows the file has the heading line alone.
    for (db::Rows block = rows.neighbours(nullptr, db::Direction::Forward, rowsAtOnce); !block.isEmpty();
         block = rows.neighbours(&block.constLast(), db::Direction::Forward, rowsAtOnce)) {
        for (const db::Row& row : std::as_const(block)) {
            // A stored value is read where the row holds it; only a computed one needs the row as the current one.
            for (const db::Field* field : fields) {
                if (const db::Value* value = field->valueIn(row))
                    appendWritten(file, field->type(), *value);
                else
                    rows.peek(row, [&] { appendWritten(file, field->type(), field->value()); });
                file += form.delimiter;
            }
            file += lineEnd;
        }
    }
    // Reached only when every row has been read, so an exception before this leaves an earlier
    // file as it was.
    files::replaceText(path, QStringView(file));
}
