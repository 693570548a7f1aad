/*
 * Builds tagged text in one memory buffer, turns it into bytes in a single step, and holds the
 * helpers that change free text into numeric references and back. The tag calls share the buffer
 * and a nesting level, and nothing checks that openings and closings match, so the caller must
 * pair them. Attribute values are escaped on the way in, while tag and attribute names are not.
 */
#include "exchange/XmlWriter.h"

#include "platform/text/Strings.h"

#include <algorithm>

// The level must go back with the text: a tag left unclosed before would otherwise indent
// everything written next.
void TXMLStreamWriter::Reset() {
    buffer_.clear();
    indent_ = 0;
}

void TXMLStreamWriter::WriteDeclaration() {
    buffer_ += R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)";
}

void TXMLStreamWriter::WriteTag(const QString& name, TagKind kind, bool leaveOpen) {
    switch (kind) {
    case TagKind::Open:
        NewLine();
        // Raised after NewLine, so the tag stands at its parent's depth and only what follows is
        // two blanks deeper.
        ++indent_;
        buffer_ += '<' + name;
        break;
    case TagKind::Close:
        // Lowered before NewLine, so that the closing tag lines up with its opening one.
        --indent_;
        NewLine();
        buffer_ += "</" + name;
        break;
    case TagKind::Empty:
        NewLine();
        buffer_ += '<' + name;
        break;
    case TagKind::CloseInline:
        --indent_;
        buffer_ += "</" + name;
        break;
    }
    // With `leaveOpen` the caller adds its attributes and then calls CloseTag with the same kind,
    // since the kind alone decides between "/>" and ">".
    if (!leaveOpen) CloseTag(kind);
}

void TXMLStreamWriter::CloseTag(TagKind kind) {
    buffer_ += kind == TagKind::Empty ? "/>" : ">";
}

void TXMLStreamWriter::WriteAttr(const QString& name, const QString& value) {
    buffer_ += ' ' + name + "=\"";
    WriteEscaped(value);
    buffer_ += '"';
}

QByteArray TXMLStreamWriter::Flush() const {
    return text::toWindows1250(buffer_);
}

// Expects plain text: a value that already holds references is escaped once more, "&#x2E;"
// becoming "&amp;#x2E;".
void TXMLStreamWriter::WriteEscaped(const QString& text) {
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '<': buffer_ += "&lt;"; break;
        case '>': buffer_ += "&gt;"; break;
        case '\'': buffer_ += "&apos;"; break;
        case '"': buffer_ += "&quot;"; break;
        case '&': buffer_ += "&amp;"; break;
        default: buffer_ += c;
        }
    }
}

// The break comes before the tag, so WriteDeclaration needs none of its own, and a tag put into an
// empty buffer still starts with CR LF.
void TXMLStreamWriter::NewLine() {
    buffer_ += "\r\n";
    buffer_ += QString(2 * indent_, ' ');
}

namespace {

// "&" is refused even with `keepMarkup`, so an ampersand of the text becomes "&#x26;" and cannot
// be mistaken for the start of a reference.
bool passes(char16_t c, bool keepMarkup) {
    if (c == ' ' || c == ',' || c == '-') return true;
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    return keepMarkup && (c == '"' || c == '/' || c == '<' || c == '=' || c == '>');
}

} // namespace

QString EncodeChars(const QString& text, bool keepMarkup) {
    QString encoded;
    encoded.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (passes(c.unicode(), keepMarkup)) {
            encoded += c;
            continue;
        }
        // A character beyond the code page becomes "?", as it would in the file.
        QString character(c);
        // Both halves of a surrogate pair go to the conversion together, so that the pair gives
        // one reference and not two.
        if (c.isHighSurrogate() && i + 1 < text.size()) character += text[++i];
        const QByteArray bytes = text::toWindows1250(character);
        const auto byte = quint8(bytes.isEmpty() ? '?' : bytes[0]);
        // Padded to two digits because DecodeHexEntities reads exactly two: a tab must come out as
        // "&#x09;".
        encoded += "&#x" + QString::number(byte, 16).toUpper().rightJustified(2, '0') + ';';
    }
    return encoded;
}

QString DecodeHexEntities(const QString& text) {
    // From the end, so that what one reference gives is never taken for part of a later one. What has been decoded
    // is kept reversed, so that each reference costs the same however long the text.
    QString reversed;
    reversed.reserve(text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const qsizetype after = reversed.size();
        const bool isReference =
            text[i] == '&' && after >= 5 && reversed[after - 1] == '#' && reversed[after - 2] == 'x';
        // The text read so far lies backwards: for "&#x2E;" it ends in ";E2x#" when "&" is
        // reached, so the digits are third and fourth from the end and the five characters go at
        // once.
        if (!isReference) {
            reversed += text[i];
            continue;
        }
        const QString digits = QString(reversed[after - 3]) + reversed[after - 4];
        reversed.chop(5);
        reversed += text::fromWindows1250(QByteArray(1, char(HexToInt(digits) & 0xFF)));
    }
    std::reverse(reversed.begin(), reversed.end());
    return text::trimmedOfControls(reversed);
}

int HexToInt(const QString& text) {
    int result = 0;
    for (const QChar c : text) {
        char16_t code = c.unicode();
        if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
        // 87 is the code of "a" less 10, so "a" gives 10 and "f" 15. "2E" runs 2, then 2 * 16 + 14
        // = 46, the code of the full stop.
        const int count = code >= 'a' ? code - 87 : (code >= '0' && code <= '9') ? code - '0' : 0;
        result = result * 16 + count;
    }
    return result;
}
