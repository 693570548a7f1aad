/*
 * Checks the XML writer and the helpers that encode and decode free text, down to exact bytes.
 * Tags and attributes are collected by calls in document order, and Flush returns the result in
 * Windows-1250. The helpers turn special characters into hex references of their code page bytes
 * and back again.
 */
#include "exchange/XmlWriter.h"

#include "platform/text/Strings.h"

#include <gmock/gmock.h>

namespace {

TEST(XmlWriter, PutsEveryTagOnALineOfItsOwnWithNoLineEndAfterTheLast) {
    TXMLStreamWriter writer;
    // Reset must drop both this text and its depth, otherwise DOKLAD would come out indented.
    writer.WriteTag("STALE", TagKind::Open);
    writer.Reset();
    writer.WriteDeclaration();
    writer.WriteTag("DOKLAD", TagKind::Open);
    // The third argument leaves the tag open for attributes, so CloseTag has to follow before the
    // next tag is written.
    writer.WriteTag("HLAVICKA", TagKind::Open, true);
    writer.WriteAttr("POCET_POLOZEK", "12");
    writer.WriteAttr("PRAZDNY", "");
    writer.WriteAttr("ZNAKY", "<a&'b'>\"");
    writer.CloseTag(TagKind::Close);
    writer.WriteTag("HLAVICKA", TagKind::Close);
    writer.WriteTag("PRAZDNY", TagKind::Empty);
    writer.WriteTag("RADEK", TagKind::Open);
    // CloseInline keeps the end tag on the line of its opening tag, where Close starts a new line.
    writer.WriteTag("RADEK", TagKind::CloseInline);
    writer.WriteTag("DOKLAD", TagKind::Close);

    EXPECT_EQ(writer.Flush(), "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n"
                              "<DOKLAD>\r\n"
                              "  <HLAVICKA POCET_POLOZEK=\"12\" PRAZDNY=\"\" "
                              "ZNAKY=\"&lt;a&amp;&apos;b&apos;&gt;&quot;\">\r\n"
                              "  </HLAVICKA>\r\n"
                              "  <PRAZDNY/>\r\n"
                              "  <RADEK></RADEK>\r\n"
                              "</DOKLAD>");
}

TEST(XmlWriter, WritesItsTextInWindows1250) {
    TXMLStreamWriter writer;
    writer.WriteTag("A", TagKind::Empty, true);
    writer.WriteAttr("N", "Č€");
    writer.CloseTag(TagKind::Empty);
    // The line end goes before a tag, not after it, so a first tag without a declaration starts
    // with one. Č and € are the single bytes C8 and 80 in this code page.
    EXPECT_EQ(writer.Flush(), QByteArray("\r\n<A N=\"\xC8\x80\"/>"));
}

TEST(XmlWriter, EncodesFreeTextAsReferencesOfItsCodePageBytes) {
    const struct {
        QString text;
        bool keepMarkup;
        QString encoded;
    } cases[] = {
        {"", true, ""},
        {"Az 09, -", true, "Az 09, -"},
        {"2.5", true, "2&#x2E;5"},
        {"Čáp & 'x'", true, "&#xC8;&#xE1;p &#x26; &#x27;x&#x27;"},
        {"\"/<=>", true, "\"/<=>"},
        {"\"/<=>", false, "&#x22;&#x2F;&#x3C;&#x3D;&#x3E;"},
        {"a\tb", true, "a&#x09;b"},
        {"ж😀", true, "&#x3F;&#x3F;"}, // beyond the code page
    };
    for (const auto& sample : cases) {
        EXPECT_EQ(EncodeChars(sample.text, sample.keepMarkup), sample.encoded) << sample.text.toStdString();
        // Text beyond the code page has become question marks and cannot be recovered, so it is
        // left out of the way back. Decoding also trims, hence the trimmed comparison.
        if (sample.keepMarkup && !sample.text.contains(QChar(0x436))) {
            EXPECT_EQ(DecodeHexEntities(sample.encoded), sample.text.trimmed()) << sample.text.toStdString();
        }
    }
}

// Trimming comes after decoding, so a space and a line feed written as references vanish as well.
TEST(XmlWriter, DecodesOnlyWholeReferencesAndTrims) {
    const struct {
        QString text;
        QString decoded;
    } cases[] = {
        {" abc ", "abc"},       {"a&#x2E;b", "a.b"},    {"&#xC8;", "Č"}, {"&#x2E", "&#x2E"}, // too short
        {"&#X2E;b", "&#X2E;b"}, // an upper-case X is no reference
        {"&amp;b", "&amp;b"},   {"&#x20;x&#x0A;", "x"},
    };
    for (const auto& sample : cases)
        EXPECT_EQ(DecodeHexEntities(sample.text), sample.decoded) << sample.text.toStdString();
}

TEST(XmlWriter, ReadsHexDigitsOfEitherCase) {
    // Each digit multiplies the value so far by 16, so c8 is 12 times 16 plus 8. An unknown
    // character counts as 0, which makes 1? equal 16.
    const std::pair<QString, int> cases[] = {{"", 0}, {"2E", 46}, {"c8", 200}, {"FF", 255}, {"1?", 16}};
    for (const auto& [digits, value] : cases)
        EXPECT_EQ(HexToInt(digits), value) << digits.toStdString();
}

} // namespace
