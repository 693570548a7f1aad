#include "exchange/ExchangeReader.h"

#include "platform/text/Strings.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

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
    if (startsWith(bytes, {0xFF, 0xFE, 0x00, 0x00})) return QStringConverter::Utf32LE;
    if (startsWith(bytes, {0x00, 0x00, 0xFE, 0xFF})) return QStringConverter::Utf32BE;
    if (startsWith(bytes, {0xFF, 0xFE})) return QStringConverter::Utf16LE;
    if (startsWith(bytes, {0xFE, 0xFF})) return QStringConverter::Utf16BE;
    return std::nullopt;
}

/// The encoding that the declaration names, or nothing.
QByteArray declaredEncoding(const QByteArray& bytes) {
    if (!bytes.startsWith("<?xml")) return {};
    const qsizetype end = bytes.indexOf("?>");
    if (end < 0) return {};
    const QByteArray declaration = bytes.left(end);
    const qsizetype name = declaration.indexOf("encoding");
    if (name < 0) return {};
    qsizetype at = name + qsizetype(qstrlen("encoding"));
    while (at < declaration.size() && (declaration[at] == ' ' || declaration[at] == '=' || declaration[at] == '\t'))
        ++at;
    if (at >= declaration.size() || (declaration[at] != '"' && declaration[at] != '\'')) return {};
    const qsizetype close = declaration.indexOf(declaration[at], at + 1);
    return close < 0 ? QByteArray() : declaration.mid(at + 1, close - at - 1).trimmed();
}

QString decodedBy(QStringDecoder decoder, const QByteArray& bytes) {
    if (!decoder.isValid()) throw DamagedFile();
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) throw DamagedFile();
    return text;
}

/// The roots under which a year's transfer writes one document a branch with pieces out or an open reservation: a
/// firm that has none of them writes the root alone.
bool mayHoldNone(const QString& root) {
    return root == u"ZAPUJCKY" || root == u"BLOKACE";
}

} // namespace

QString decodeExchangeText(const QByteArray& bytes) {
    if (const auto marked = byteOrderMark(bytes)) return decodedBy(QStringDecoder(*marked), bytes);
    const QByteArray declared = declaredEncoding(bytes);
    const bool isUtf8 = declared.isEmpty() || declared.compare("UTF-8", Qt::CaseInsensitive) == 0 ||
                        declared.compare("UTF8", Qt::CaseInsensitive) == 0;
    if (!isUtf8) return decodedBy(QStringDecoder(declared.constData()), bytes);
    // Our writer gives most characters as references, so a file is often ASCII alone, which reads the same either way.
    if (std::all_of(bytes.begin(), bytes.end(), [](char byte) { return uchar(byte) < 0x80; }))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError() && text::fromWindows1250(text::toWindows1250(text)) == text) return text;
    return text::fromWindows1250(bytes);
}

std::vector<ReadDocument> readExchangeFile(const QByteArray& bytes) {
    QXmlStreamReader reader(decodeExchangeText(bytes));
    reader.setNamespaceProcessing(false);
    std::vector<ReadDocument> documents;
    std::vector<ReadElement> open;
    std::optional<std::size_t> documentDepth;
    QString root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
        case QXmlStreamReader::EntityReference: throw DamagedFile();
        case QXmlStreamReader::StartElement: {
            ReadElement element{reader.qualifiedName().toString(), reader.attributes()};
            if (root.isEmpty()) root = element.name;
            if (element.name == u"DOKLAD") {
                if (documentDepth) throw DamagedFile();
                documentDepth = open.size();
                documents.push_back(
                    {element.attributes.value("TYP").toString(), element.attributes.value("VERZE").toString(), {}});
            }
            open.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement: {
            ReadElement element = std::move(open.back());
            open.pop_back();
            if (!documentDepth) break;
            if (open.size() == *documentDepth) {
                documentDepth.reset();
            } else {
                documents.back().elements.push_back(std::move(element));
            }
            break;
        }
        default: break;
        }
    }
    if (reader.hasError() || (documents.empty() && !mayHoldNone(root))) throw DamagedFile();
    return documents;
}
