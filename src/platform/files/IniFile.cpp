/*
 * Holds a file's lines as bytes in memory, and finds and sets the entries of one section. A lookup
 * takes the section's span from sectionLines(), then the key's line from lineOf(), and decodes
 * text only to compare or return it, so lines that are not set keep their bytes. set() changes
 * memory alone until save() writes all lines back.
 */
#include "platform/files/IniFile.h"

#include "platform/files/Files.h"
#include "platform/text/Error.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"

#include <QFile>

#include <utility>

namespace files {
namespace {

/// Enough of a line to see whether, past a byte order mark and blanks, it begins a section.
constexpr qsizetype headingStart = 64;

// Only `a`, the text from the file, is trimmed; `b` has to come without blanks around it.
bool isSameName(const QString& a, const QString& b) {
    return a.trimmed().compare(b, Qt::CaseInsensitive) == 0;
}

QString unquoted(const QString& value) {
    // The size is tested first: an empty value has no front(), and a lone quote would otherwise
    // count as both ends.
    const bool isQuoted = value.size() >= 2 && value.front() == value.back() && (value[0] == '"' || value[0] == '\'');
    return isQuoted ? value.mid(1, value.size() - 2) : value;
}

} // namespace

IniFile::IniFile(QString path, QString section) : path_(std::move(path)), section_(std::move(section)) {
    QByteArray bytes = QFile::exists(path_) ? read(path_) : QByteArray();
    // One CRLF is enough for save() to end all lines that way.
    lineEnd_ = bytes.contains("\r\n") ? "\r\n" : "\n";
    lines_ = bytes.replace("\r\n", "\n").split('\n');
    // The last line's end leaves an empty piece after it, which save() would turn into an extra
    // blank line.
    if (lines_.last().isEmpty()) lines_.removeLast();
}

std::optional<QString> IniFile::find(const QString& key) const {
    const auto line = lineOf(key);
    if (!line) return std::nullopt;
    // Takes all that follows the first equals sign: `a=b=c` gives `b=c`.
    return unquoted(decoded(*line).section('=', 1).trimmed());
}

int IniFile::integer(const QString& key, int fallback) const {
    const auto value = find(key);
    if (!value) return fallback;
    const qint64 number = text::toInteger(*value);
    if (!std::in_range<int>(number)) throw Error("Číslo " + *value + " je mimo povolený rozsah");
    return int(number);
}

bool IniFile::flag(const QString& key, bool fallback) const {
    // When no number can be parsed, the fallback stands in as 1 or 0. Any number but 0 means true.
    return text::parseInteger(text(key, {})).value_or(fallback) != 0;
}

void IniFile::set(const QString& key, int value) {
    const QByteArray entry = text::toWindows1250(key + '=' + QString::number(value));
    if (const auto line = lineOf(key)) {
        lines_[*line] = entry;
    } else if (auto span = sectionLines()) {
        // Steps back over blank lines, so that the new entry joins the others and the gap before
        // the next heading stays.
        while (span->end > span->begin && decoded(span->end - 1).isEmpty())
            --span->end;
        lines_.insert(span->end, entry);
    } else {
        lines_ << text::toWindows1250('[' + section_ + ']') << entry;
    }
}

void IniFile::save() const {
    replace(path_, lines_.join(lineEnd_) + lineEnd_);
}

std::optional<IniFile::Span> IniFile::sectionLines() const {
    std::optional<Span> span;
    for (qsizetype line = 0; line < lines_.size(); ++line) {
        // A long value is not decoded whole for each key that is looked up.
        if (!decoded(line, headingStart).startsWith('[')) continue;
        const QString content = decoded(line);
        // The next heading ends the section, whatever its name, so a later section of the same
        // name is not looked at.
        if (span) return Span{span->begin, line};
        if (isSameName(content.mid(1).section(']', 0, 0), section_)) span = Span{line + 1, lines_.size()};
    }
    return span;
}

std::optional<qsizetype> IniFile::lineOf(const QString& key) const {
    const Span span = sectionLines().value_or(Span{});
    for (qsizetype line = span.begin; line < span.end; ++line) {
        const qsizetype equals = lines_[line].indexOf('=');
        // Only the name is decoded. The first match wins, and `;key=1` does not match `key`, as
        // its name is `;key`.
        if (equals >= 0 && isSameName(decoded(line, equals), key)) return line;
    }
    return std::nullopt;
}

// The length counts bytes; a negative one asks for the whole line.
QString IniFile::decoded(qsizetype line, qsizetype length) const {
    // Some editors put this mark before the first line, where it would hide the section's heading.
    const QByteArray byteOrderMark = "\xEF\xBB\xBF";
    const QByteArray& whole = lines_[line];
    const QByteArray bytes = length < 0 || length >= whole.size() ? whole : whole.first(length);
    return text::fromWindows1250(bytes.startsWith(byteOrderMark) ? bytes.mid(byteOrderMark.size()) : bytes).trimmed();
}

} // namespace files
