#include "core/ReportTextFile.h"

#include "platform/db/Table.h"
#include "platform/files/Files.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace {

constexpr int rowsAtOnce = 1024;
constexpr auto lineEnd = u"\r\n";

/// What stands for a character that would break the file; nothing for the others. A value never spans lines.
const char16_t* codeOf(QChar character) {
    switch (character.unicode()) {
    case '"': return u"\"\"";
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

void appendWritten(std::u16string& file, const db::Field& field) {
    const db::Value value = field.value();
    if (!value.isValid()) return;
    switch (field.type()) {
    case db::Type::Number: return appendQuoted(file, text::general(value.toDouble(), text::Mark::Point));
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
    const std::function<void()> appendLine = [&] {
        for (const db::Field* field : rows.fields()) {
            appendWritten(file, *field);
            file += form.delimiter;
        }
        file += lineEnd;
    };
    for (db::Rows block = rows.neighbours(nullptr, db::Direction::Forward, rowsAtOnce); !block.isEmpty();
         block = rows.neighbours(&block.constLast(), db::Direction::Forward, rowsAtOnce))
        for (const db::Row& row : std::as_const(block))
            rows.peek(row, appendLine);
    files::replaceText(path, QStringView(file).toString());
}
