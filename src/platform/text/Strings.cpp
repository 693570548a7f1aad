/*
 * Cleans text, converts it from and to single-byte code pages and builds sort keys. Each code page
 * is a table of its upper 128 characters, decoded once at first use and searched or indexed from
 * then on; bytes below 128 stand for themselves.
 */
#include "platform/text/Strings.h"

#include "platform/text/Error.h"

#include <QStringDecoder>

namespace text {
namespace {

/// The characters of the bytes 128 to 255 in a code page.
QString upperHalfOf(const char* codePage, const char* name) {
    QStringDecoder decoder(codePage);
    if (!decoder.isValid()) throw Error(QString("Kódová stránka %1 není k dispozici").arg(name));
    QByteArray bytes;
    for (int byte = 128; byte < 256; ++byte)
        bytes += char(byte);
    return decoder(bytes);
}

const QString& upperHalfOfWindows1250() {
    static const QString characters = upperHalfOf("windows-1250", "Windows-1250");
    return characters;
}

QString decoded(const QByteArray& bytes, const QString& upperHalf) {
    QString text;
    text.reserve(bytes.size());
    for (const uchar byte : bytes)
        text += byte < 128 ? QChar(byte) : upperHalf[byte - 128];
    return text;
}

QChar withoutAccent(QChar letter) {
    // Takes the base letter of a canonical pair, so "Á" gives "A". A letter without such a
    // decomposition, such as "Ł", stays as it is.
    return letter.decompositionTag() == QChar::Canonical ? letter.decomposition().front() : letter;
}

} // namespace

QString upperAscii(QString text) {
    for (QChar& c : text)
        if (c >= 'a' && c <= 'z') c = c.toUpper();
    return text;
}

QString trimmedOfControls(const QString& text) {
    qsizetype from = 0, to = text.size();
    while (from < to && text[from].unicode() <= ' ')
        ++from;
    while (to > from && text[to - 1].unicode() <= ' ')
        --to;
    return text.mid(from, to - from);
}

QByteArray toWindows1250(QStringView text) {
    const QString& upperHalf = upperHalfOfWindows1250();
    // One byte for each UTF-16 unit is the most that can be needed. A low surrogate writes none,
    // so a character made of two units becomes a single "?", and the array is cut to what was
    // written.
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* end = bytes.data();
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            *end++ = char(c.unicode());
        } else if (!c.isLowSurrogate()) {
            const qsizetype at = upperHalf.indexOf(c);
            *end++ = at < 0 ? '?' : char(128 + at);
        }
    }
    bytes.truncate(end - bytes.constData());
    return bytes;
}

QString fromWindows1250(const QByteArray& bytes) {
    return decoded(bytes, upperHalfOfWindows1250());
}

QString fromCodePage852(const QByteArray& bytes) {
    static const QString upperHalf = upperHalfOf("IBM852", "852");
    return decoded(bytes, upperHalf);
}

QString czechSortKey(const QString& text) {
    // A letter of its own is spelt as the letter before it and a character that sorts after every letter.
    constexpr QChar afterLetters = u'~', beforeAll = u'\x01';
    const QString upper = text.toUpper();
    QString key;
    bool hasAccents = false;
    for (qsizetype at = 0; at < upper.size(); ++at) {
        const QChar letter = upper[at], base = withoutAccent(letter);
        // Tested before the single letters, and the H is then skipped: "chata" becomes "H~ATA",
        // which sorts after "HZ" and before "I".
        if (QStringView(upper).sliced(at).startsWith(u"CH")) {
            key.append('H').append(afterLetters);
            ++at;
        } else if (QStringView(u"ČŘŠŽ").contains(letter)) {
            // "Č" becomes "C~", after every C with a plain letter behind it and before "D". It
            // does not count as an accent below.
            key.append(base).append(afterLetters);
        } else {
            key.append(base);
            hasAccents |= base != letter;
        }
    }
    // Code 1 sorts below every letter, so the accented spelling only breaks ties: "dal" is "DAL",
    // "dál" is "DAL", code 1 and "DÁL", and both come before "DALA".
    return hasAccents ? key + beforeAll + upper : key;
}

} // namespace text
