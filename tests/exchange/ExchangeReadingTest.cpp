#include "ExchangeFiles.h"

#include "core/tables/Partners.h"
#include "exchange/ExchangeReader.h"
#include "platform/system/Progress.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

#include <QXmlStreamReader>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QString customers(const QStringList& codes) {
    QString elements;
    for (const QString& code : codes)
        elements += "<ODBERATEL KOD=\"" + code + "\" NAC=\"Zákazník " + code + "\" />\r\n";
    return elements;
}

/// Customers' documents one after another under one root, with what stands between them.
QByteArray customersFile(const QList<QStringList>& documents, const QString& between = {}) {
    QStringList parts;
    for (const QStringList& codes : documents)
        parts << "<DOKLAD TYP=\"Odb\" VERZE=\"1.00\"><POLOZKY>\r\n" + customers(codes) + "</POLOZKY></DOKLAD>\r\n";
    return text::toWindows1250("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<ODBERATELE>\r\n" + parts.join(between) +
                               "</ODBERATELE>");
}

/// Writes the bytes over the file in place, as another program that has it open would.
void overwrite(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.write(bytes);
    file.resize(bytes.size());
}

/// Changes the file when the import, having read it once, starts writing it.
struct ChangeBeforeWriting : sys::GaugeMaker {
    std::function<void()> change;

    std::unique_ptr<sys::Gauge> make(sys::Work) override {
        if (change) std::exchange(change, {})();
        return nullptr;
    }
};

struct ExchangeReading : ImportTest {
    QStringList customerCodes() { return rowsOf(Odberatele(database), {"EXT_KOD"}); }
};

TEST_P(ExchangeReading, AFileCutShortOrChangedBeforeItIsWrittenWritesNothing) {
    // Two documents with a long comment between them, so that the file is read in several pieces and its first
    // document lies wholly in the first of them.
    const QByteArray whole =
        customersFile({{"0000010"}, {"0000011", "0000012"}}, "<!--" + QString(300'000, u'x') + "-->\r\n");
    const QString path = folder.filePath("import.xml");
    ChangeBeforeWriting gauges;
    const struct {
        const char* what;
        QByteArray bytes;
        std::function<void()> change;
    } cases[] = {
        {"cut short by 20 bytes", whole.left(whole.size() - 20), {}},
        {"a letter changed at the end", whole,
         [&] { overwrite(path, QByteArray(whole).replace("0000012", "0000013")); }},
        {"more added", whole, [&] { overwrite(path, whole + "\r\n"); }},
        {"cut short", whole, [&] { overwrite(path, whole.left(whole.size() / 2)); }},
        {"a document added", whole,
         [&] { overwrite(path, QByteArray(whole).replace("<ODBERATELE>", "<ODBERATELE>" + customersFile({{"1"}}))); }},
    };
    const QStringList before = contentsOf(database);
    for (const auto& [what, bytes, change] : cases) {
        gauges.change = change;
        EXPECT_EQ(import(bytes), ImportEnd::Damaged) << what;
        EXPECT_THAT(messages.take(), ElementsAre("Soubor poškozen, nebo špatný formát.")) << what;
        EXPECT_EQ(contentsOf(database), before) << what;
    }
    EXPECT_THAT(audit(database), IsEmpty());

    EXPECT_EQ(import(whole), ImportEnd::ReadToEnd);
    EXPECT_THAT(customerCodes(), ElementsAre("0000001", "0000010", "0000011", "0000012"));
}

TEST_P(ExchangeReading, AFailingElementInTheMiddleLeavesOutOnlyItself) {
    const QByteArray file =
        customersFile({{"0000010"}, {"0000011", "", "0000012"}, {"0000013"}}).replace("KOD=\"\" ", "");
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Problem se zápisem ODBERATEL"));
    EXPECT_THAT(customerCodes(), ElementsAre("0000001", "0000010", "0000011", "0000012", "0000013"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(ExchangeReading, DecidesTheEncodingFromTheWholeFileReadInPieces) {
    const QString name = "Žluťoučký kůň";
    // After a first piece of ASCII alone, the end of that piece falls within the name's first letter.
    const QByteArray head =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DOKLAD TYP=\"Odb\" VERZE=\"1.00\"><POLOZKY><!--";
    const auto file = [&](const QString& code, const QByteArray& tail) {
        const QByteArray element = "--><ODBERATEL KOD=\"" + code.toLatin1() + "\" NAC=\"";
        QByteArray bytes = head + QByteArray(ExchangeBytes::blockSize - 1 - head.size() - element.size(), 'x');
        bytes += element + name.toUtf8() + "\" />";
        return bytes + "<!--" + QByteArray(100'000, 'y') + tail + "--></POLOZKY></DOKLAD>";
    };
    const struct {
        const char* code;
        QByteArray bytes;
        QString name;
    } cases[] = {
        {"0000201", file("0000201", {}), name},
        // A character that Windows-1250 lacks, far after the name, makes all of it Windows-1250 bytes.
        {"0000202", file("0000202", "Ω"), text::fromWindows1250(name.toUtf8())},
        {"0000203", file("0000203", "\xFF"), text::fromWindows1250(name.toUtf8())},
    };
    for (const auto& [code, bytes, expected] : cases) {
        EXPECT_EQ(import(bytes), ImportEnd::ReadToEnd) << code;
        Odberatele customer(database);
        ASSERT_TRUE(customer.find(customer.KOD, code)) << code;
        EXPECT_EQ(customer.EXT_NAC.asText(), expected.left(customer.EXT_NAC.size())) << code;
    }
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(ExchangeReading, ATypeOrVersionLongerThanAnyKnownIsNoneOfThem) {
    const QByteArray file = customersFile({{"0000010"}});
    const QStringList before = contentsOf(database);
    EXPECT_EQ(import(QByteArray(file).replace("\"Odb\"", "\"Odb" + QByteArray(1000, ' ') + "\"")), ImportEnd::Damaged);
    EXPECT_THAT(messages.take(), ElementsAre("Soubor poškozen, nebo špatný formát."));
    EXPECT_EQ(import(QByteArray(file).replace("\"1.00\"", "\"1.00" + QByteArray(1000, '0') + "\"")),
              ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Neplatný formát dat nebo jiná verze exportu ;"));
    EXPECT_EQ(contentsOf(database), before);
}

ON_BOTH_ENGINES(ExchangeReading);

/// The elements of the text as QXmlStreamReader reads it given whole, each with its attributes, or nothing for a text
/// that the import refuses.
std::optional<QStringList> readWhole(const QString& text) {
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    QStringList elements;
    bool hasDocument = false;
    while (!reader.atEnd()) {
        const auto token = reader.readNext();
        if (token == QXmlStreamReader::DTD || token == QXmlStreamReader::EntityReference) return std::nullopt;
        if (token != QXmlStreamReader::StartElement) continue;
        hasDocument = hasDocument || reader.name() == u"DOKLAD";
        QString element = reader.name().toString();
        for (const QXmlStreamAttribute& attribute : reader.attributes())
            element += ' ' + attribute.name().toString() + '=' + attribute.value().toString();
        elements << element;
    }
    if (reader.hasError() || !hasDocument) return std::nullopt;
    return elements;
}

/// The same as the import reads it twice, the elements from the second reading, in the order of their starts.
std::optional<QStringList> readTwice(const QTemporaryDir& folder, const QString& text) {
    const QString path = folder.filePath("text.xml");
    files::replace(path, text.toUtf8());
    try {
        ExchangeFile file(path);
        file.check([](ReadDocument&, const ReadElement&) {});
        QStringList ended;
        while (file.nextDocument())
            while (const std::optional<ReadElement> element = file.nextElement()) {
                QString line = element->name;
                for (const QXmlStreamAttribute& attribute : element->attributes)
                    line += ' ' + attribute.name().toString() + '=' + attribute.value().toString();
                ended << line;
            }
        return ended;
    } catch (const DamagedFile&) {
        return std::nullopt;
    }
}

TEST(ExchangeText, ReadsInPiecesWhatTheReaderReadsWhole) {
    QTemporaryDir folder;
    // Long runs, longer than a piece of the file, of what the reading shortens and of what it must not.
    const QString runs[] = {
        QString(100'000, u'x'),
        QString(100'000, u' '),
        QString(100'000, u' ') + "x",
        QString("x-").repeated(50'000),
        QString("x]").repeated(50'000),
        QString("x?").repeated(50'000),
        QString("&amp;").repeated(30'000),
        "&#x" + QString(100, u'0') + "41;",
        QString(100'000, u'x') + "--" + QString(10, u'x'),
        QString(100'000, u'x') + "]]>",
        QString(100'000, u'x') + "-",
        QString(100'000, u'x') + QChar(1),
        QString("ž\r\n").repeated(40'000),
        // Markup after markup, with no text between, and a long run of what may begin its end.
        QString("<!---->").repeated(20'000),
        QString("<!-- x -->\r\n").repeated(10'000),
        QString("<![CDATA[x]]>").repeated(10'000),
        QString("<?pokyn x?>").repeated(10'000),
        QString(100'000, u']'),
        QString(100'000, u']') + ">",
        "x" + QString(100'000, u']') + "x]>",
    };
    // Where a run may stand; %1 is the run.
    const QString places[] = {
        "<DOKLAD TYP=\"Odb\"><POLOZKY>%1<ODBERATEL KOD=\"1\"/></POLOZKY></DOKLAD>",
        "<DOKLAD TYP=\"Odb\"><!--%1--><ODBERATEL KOD=\"1\"/></DOKLAD>",
        "<DOKLAD TYP=\"Odb\"><![CDATA[%1]]><ODBERATEL KOD=\"1\"/></DOKLAD>",
        "<DOKLAD TYP=\"Odb\"><?pokyn %1?><ODBERATEL KOD=\"1\"/></DOKLAD>",
        "<DOKLAD TYP=\"Odb\"><?pok%1 x?><ODBERATEL KOD=\"1\"/></DOKLAD>",
        "<DOKLAD TYP=\"Odb\"><ODBERATEL KOD=\"1\" NAC=\"%1\"/></DOKLAD>",
        "<?xml version=\"1.0\"?>\r\n<!--%1-->\r\n<DOKLAD TYP=\"Odb\"/>",
        "<?xml version=\"1.0\" encoding=\"windows-1250\"?>%1<DOKLAD TYP=\"Odb\"/>",
        "%1<DOKLAD TYP=\"Odb\"/>",
        "<DOKLAD TYP=\"Odb\"/>%1",
        "<DOKLAD TYP=\"Odb\"/><!--%1-->",
        "<DOKLAD TYP=\"Odb\"/>\r\n<!--%1-->\r\n<?pokyn %1?>  ",
        "<KOREN><DOKLAD TYP=\"Odb\"/>%1<DOKLAD TYP=\"Sor\"><KARTA KAV=\"1\"/></DOKLAD></KOREN>",
    };
    for (const QString& place : places)
        for (const QString& run : runs) {
            const QString text = place.arg(run);
            const std::optional<QStringList> whole = readWhole(text);
            const std::optional<QStringList> twice = readTwice(folder, text);
            const std::string what = place.toStdString() + " with " + run.left(20).toStdString();
            ASSERT_EQ(whole.has_value(), twice.has_value()) << what;
            if (!whole) continue;
            // The second reading gives the elements inside each document, as they end.
            QStringList inside = *whole;
            inside.removeIf(
                [](const QString& element) { return element.startsWith("DOKLAD") || element.startsWith("KOREN"); });
            EXPECT_EQ(twice->size(), inside.size()) << what;
            for (const QString& element : inside)
                EXPECT_TRUE(twice->contains(element)) << what;
        }
}

} // namespace

TEST(ExchangeText, RefusesMarkupThatRunsOnOrIsFarLongerThanAnyFileHolds) {
    QTemporaryDir folder;
    const auto document = [](const QString& inside) {
        return "<DOKLAD TYP=\"Odb\"><POLOZKY>" + inside + "</POLOZKY></DOKLAD>";
    };
    const QString lines = QString("<ODBERATEL KOD=\"1\"/>\r\n").repeated(100'000);
    const QString far(17'000'000, u'x');
    const QString damaged[] = {
        document("<ODBERATEL NAC=\"" + far + "\"/>"),
        document("<ODBERATEL KOD='1\"/>" + lines),
        document("<ODBERATEL KOD=\"1" + lines),
        document("<?pok<yn" + lines + "?>"),
        document("&#x" + QString(17'000'000, u'0') + "41;"),
        document("&" + far),
        document("<?" + far + "?>"),
        "<?xml version=\"1.0\"" + QString(17'000'000, u' ') + "?>" + document({}),
    };
    for (const QString& text : damaged)
        EXPECT_FALSE(readTwice(folder, text)) << text.left(40).toStdString();
}
