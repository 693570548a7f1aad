#pragma once

#include <QByteArray>
#include <QString>

/// How WriteTag puts out a tag.
enum class TagKind {
    Open,        ///< on a new line, one level deeper after it
    Close,       ///< one level up, on a new line
    Empty,       ///< on a new line, the level unchanged
    CloseInline, ///< one level up, on the same line
};

/// Writes an exchange file: tags and attributes in the order of the calls, every tag on a line of its own, two blanks
/// a level, CR LF between lines and none after the last. The text is collected in memory and Flush gives its bytes in
/// Windows-1250 at once, so that a failure leaves nothing half written.
class TXMLStreamWriter {
public:
    void Reset();
    void WriteDeclaration();
    /// The name goes out unescaped, so it may carry attributes of its own. Unless `leaveOpen`, the tag ends at once.
    void WriteTag(const QString& name, TagKind kind, bool leaveOpen = false);
    /// "/>" after an empty element, ">" after any other.
    void CloseTag(TagKind kind);
    void WriteAttr(const QString& name, const QString& value);
    QByteArray Flush() const;

private:
    void WriteEscaped(const QString& text);
    void NewLine();

    QString buffer_;
    int indent_ = 0;
};

/// Free text as references of its code-page bytes ("." becomes "&#x2E;"); letters a to z, digits, blanks, "," and
/// "-" stay, with `keepMarkup` also the double quote mark, "/", "<", "=" and ">".
QString EncodeChars(const QString& text, bool keepMarkup);
/// Undoes EncodeChars and trims the result.
QString DecodeHexEntities(const QString& text);
/// The value of hexadecimal digits; any other character counts as 0.
int HexToInt(const QString& text);
