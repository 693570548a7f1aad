/*
 * Turns the numbered blocks of an exchange file into text in two stages. The constructor takes an
 * encoding handed over or looks for a mark and then a declaration; where these leave the choice
 * between UTF-8 and Windows-1250 open, reading settles it at the first block that is not pure
 * ASCII. Blocks are fetched by index, so looking ahead leaves the reading position alone. The
 * decision is kept in the encoding, which a later reading can be given so as not to decide again.
 */
#include "exchange/ExchangeText.h"

#include "platform/text/Strings.h"

#include <algorithm>

namespace {

bool startsWith(const QByteArray& bytes, std::initializer_list<uchar> mark) {
    if (bytes.size() < qsizetype(mark.size())) return false;
    qsizetype at = 0;
    for (const uchar byte : mark)
        if (uchar(bytes[at++]) != byte) return false;
    return true;
}

std::optional<QStringConverter::Encoding> byteOrderMark(const QByteArray& bytes) {
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) return QStringConverter::Utf8;
    // The UTF-32 mark must be tried before the UTF-16 one: FF FE 00 00 also begins with FF FE and
    // would be taken for UTF-16LE.
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return QStringConverter::Utf32LE;
    if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return QStringConverter::Utf32BE;
    if (startsWith(bytes, {0xFF, 0xFE})) return QStringConverter::Utf16LE;
    if (startsWith(bytes, {0xFE, 0xFF})) return QStringConverter::Utf16BE;
    return std::nullopt;
}

/// No encoding has a longer name; a longer value names none.
constexpr qsizetype longestName = 256;

/// The encoding that the declaration names, or nothing. The declaration ends at the first "?>" of the file; in it the
/// first "encoding" is followed by blanks, tabs and "=", and then by its value in quotes.
QByteArray declaredEncoding(ExchangeBytes& bytes) {
    // The state, the match count and the previous byte live outside the block loop, so a name, a
    // value or the closing "?>" may be split between two blocks.
    enum { Name, Gap, Value, Named } state = Name;
    const QByteArray name = "encoding";
    qsizetype matched = 0;
    char quote = 0, before = 0;
    QByteArray value;
    for (qint64 index = 0;; ++index) {
        const QByteArray block = bytes.block(index);
        if (block.isEmpty() || (index == 0 && !block.startsWith("<?xml"))) return {};
        for (const char byte : block) {
            if (before == '?' && byte == '>') return state == Named ? value.trimmed() : QByteArray();
            before = byte;
            switch (state) {
            case Name:
                // A mismatch falls back to 1 when the byte is itself an "e", so "eencoding" still
                // matches; no longer restart is possible, as "e" occurs only at the start of the
                // name.
                matched = byte == name[matched] ? matched + 1 : byte == name[0] ? 1 : 0;
                if (matched == name.size()) state = Gap;
                break;
            case Gap:
                if (byte == ' ' || byte == '=' || byte == '\t') break;
                if (byte != '"' && byte != '\'') return {};
                quote = byte;
                state = Value;
                break;
            case Value:
                if (byte == quote) {
                    // Only a closed quote makes the value count; a declaration that ends inside it
                    // names nothing.
                    state = Named;
                } else if (value.size() <= longestName) {
                    // The value grows to 257 bytes at most, one over the limit, so a cut value
                    // stays too long to pass for a real name.
                    value += byte;
                }
                break;
            case Named: break;
            }
        }
    }
}

bool isAscii(const QByteArray& bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; });
}

bool fitsWindows1250(const QString& text) {
    return text::fromWindows1250(text::toWindows1250(text)) == text;
}

TextEncoding encodingOf(ExchangeBytes& bytes) {
    if (const auto marked = byteOrderMark(bytes.block(0)))
        return {.converter = QStringConverter::nameForEncoding(*marked)};
    const QByteArray declared = declaredEncoding(bytes);
    const bool isUtf8 = declared.isEmpty() || declared.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
                        declared.compare("UTF8", Qt::CaseInsensitive) == 0;
    // Without a name, or with UTF-8, both members stay unset, which tells next() to judge by the
    // bytes.
    if (!isUtf8) return {.converter = declared};
    return {};
}

} // namespace

ExchangeText::ExchangeText(ExchangeBytes& bytes, const std::optional<TextEncoding>& encoding)
    : bytes_(bytes), encoding_(encoding ? *encoding : encodingOf(bytes)) {
    if (!encoding_.converter.isEmpty()) {
        decoder_ = QStringDecoder(encoding_.converter.constData());
        // Qt has no converter for the declared name.
        if (!decoder_.isValid()) throw DamagedFile();
    } else if (encoding_.isUtf8.value_or(false)) {
        decoder_ = QStringDecoder(QStringConverter::Utf8);
    }
}

void ExchangeText::guess() {
    QStringDecoder utf8(QStringConverter::Utf8);
    // Starting at the current block is enough, since next() gets here only after blocks of pure
    // ASCII. A decoder of its own carries characters split between blocks and leaves decoder_
    // fresh for the real reading.
    for (qint64 index = next_;; ++index) {
        const QByteArray block = bytes_.block(index);
        if (block.isEmpty()) {
            encoding_.isUtf8 = true;
            decoder_ = QStringDecoder(QStringConverter::Utf8);
            return;
        }
        const QString text = utf8.decode(block);
        if (utf8.hasError() || !fitsWindows1250(text)) {
            encoding_.isUtf8 = false;
            return;
        }
    }
}

std::optional<QString> ExchangeText::next() {
    const QByteArray block = bytes_.block(next_);
    if (block.isEmpty()) return std::nullopt;
    if (encoding_.converter.isEmpty() && !encoding_.isUtf8) {
        // Our writer gives most characters as references, so a file often begins in ASCII, which reads the same
        // either way.
        if (isAscii(block)) {
            // The guess stays open here, so a file of ASCII alone ends with isUtf8 unset.
            ++next_;
            return QString::fromLatin1(block);
        }
        guess();
    }
    ++next_;
    // isUtf8 can be dereferenced: with no converter, it was either set already or has just been
    // set by guess().
    if (encoding_.converter.isEmpty() && !*encoding_.isUtf8) return text::fromWindows1250(block);
    QString text = decoder_.decode(block);
    if (decoder_.hasError()) throw DamagedFile();
    return text;
}
