/*
 * Saves one two-page sample document as PDF, HTML and a JSON snapshot, reads each file back and
 * checks that texts, pages and picture came through. sample() builds the document afresh for each
 * use, and Saving writes it into a temporary folder that is removed with the fixture. The last
 * test delivers the same document with no printer installed.
 */
#include "platform/print/Formats.h"

#include "platform/files/Files.h"
#include "platform/print/Sheet.h"
#include "platform/text/Error.h"
#include "support/print/Printed.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gmock/gmock.h>

namespace print {
namespace {

const QString czech = "Příliš žluťoučký kůň úpěl ďábelské ódy, firma";
// The tags, quotes and ampersand need escaping in HTML, and %1 would be replaced by a writer that
// filled its template with chained QString::arg calls.
const QString markup = "<script>%1 & \"x\"</script>";

Document sample() {
    Sheet sheet(paperA4.transposed());
    // Half transparent, while the HTML test expects a JPEG, a format that has no alpha channel.
    QImage logo(40, 10, QImage::Format_ARGB32);
    logo.fill(QColor(200, 0, 0, 128));
    sheet.picture({1, 1, 4, 1}, logo);
    sheet.newLine(3);
    const Stops box = Stops(1.0, {left(10), right(4)}).padded();
    sheet.bold();
    sheet.row(box.bordered("LRTB").shaded(), {"Název", "Částka"});
    sheet.bold(false);
    sheet.row(box.bordered("LB RB"), {czech, 1234.5});
    sheet.newPage();
    sheet.font(8, Face::Serif);
    sheet.printAt(1.0, markup);
    return sheet.finish();
}

struct Saving : testing::Test {
    QTemporaryDir folder;

    QString saved(const QString& name) const {
        // The extension of the name decides the format, so an unknown one throws here, before a
        // path is returned.
        save(sample(), folder.filePath(name));
        return folder.filePath(name);
    }
};

TEST_F(Saving, PdfGivesItsCzechTextBack) {
    const QStringList pages = pdfPages(saved("a.PDF"));
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(czech + " 1234,5")) << pages[0];
    EXPECT_EQ(pages[1].trimmed(), markup);
}

TEST_F(Saving, HtmlHasThePagesWithAllDataEscaped) {
    const QStringList parts = QString::fromUtf8(files::read(saved("a.htm"))).split("<section>");
    // The split gives whatever precedes the first section and then one part for each of the two
    // pages.
    ASSERT_EQ(parts.size(), 3);
    EXPECT_TRUE(parts[1].contains(czech));
    EXPECT_TRUE(parts[1].contains("data:image/jpeg;base64,/9j/"));
    EXPECT_TRUE(parts[2].contains(">&lt;script&gt;%1 &amp; &quot;x&quot;&lt;/script&gt;<")) << parts[2];
}

TEST_F(Saving, TheSnapshotNamesItsVersion) {
    const QJsonDocument snapshot = QJsonDocument::fromJson(files::read(saved("a.sestava")));
    EXPECT_EQ(snapshot["version"].toInt(), 1);
    EXPECT_EQ(snapshot["pages"][1]["texts"][0]["text"].toString(), markup);
}

TEST_F(Saving, AnUnknownExtensionIsRefused) {
    EXPECT_THROW(saved("a.doc"), Error);
}

TEST(Delivering, WithoutAPrinterThePaperIsA4AndOnlyPrintingFails) {
    Printouts printouts;
    printouts.installed.clear();

    EXPECT_EQ(paperOf(1), paperA4);
    deliver(sample(), {.preview = true});
    EXPECT_THROW(deliver(sample(), {.preview = false}), Error);
    printouts.take().screenshot("sample");
    EXPECT_TRUE(printouts.jobs.empty());
}

} // namespace
} // namespace print
