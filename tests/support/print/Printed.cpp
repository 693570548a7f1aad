/*
 * Turns recorded print documents into text that tests can compare. Building a Printed checks the
 * layout at once, so a document handed to the recording printers or the preview is checked when it
 * arrives, not when the test takes it. Lines are rebuilt from the positions of the texts, and most
 * of the text queries rest on those lines. Two helpers read finished PDF and spreadsheet files
 * through outside programs.
 */
#include "support/print/Printed.h"

#include "platform/print/Fonts.h"
#include "platform/print/Formats.h"

#include <QProcess>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>

namespace {

constexpr double hair = 0.001;

// Gaps are judged to a tenth of a hair, 0.0001. If one text ends at 20, a next one starting at 20
// is joined directly, one starting a blank's width further on gets a single space, and any other
// distance, even an overlap, gives " | ". The blank is measured in the font of the right-hand
// text.
QString lineOf(std::vector<print::Text> texts) {
    std::ranges::stable_sort(texts, {}, [](const print::Text& text) { return text.area.left(); });
    QString line;
    const print::Text* previous = nullptr;
    for (const print::Text& text : texts) {
        if (previous) {
            const double gap = text.area.left() - previous->area.right();
            const bool isOneBlank = std::abs(gap - print::textWidth(u" ", text.font)) < hair / 10;
            line += std::abs(gap) < hair / 10 ? "" : isOneBlank ? " " : " | ";
        }
        line += text.text;
        previous = &text;
    }
    return line;
}

/// Where a text's letters lie, without the blanks that pad it.
QRectF inkOf(const print::Text& text) {
    // For "  12" the letters begin at index 2, so the start moves right by the width of two
    // blanks. The rectangle then shrinks by a hair on each side, which lets neighbours touch
    // without counting as a collision.
    const QString letters = text.text.trimmed();
    const double start = text.area.left() + print::textWidth(text.text.left(text.text.indexOf(letters)), text.font);
    return QRectF(start, text.area.top(), print::textWidth(letters, text.font), text.area.height())
        .adjusted(hair, hair, -hair, -hair);
}

QString outputOf(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // Failing to start, exceeding the 30 seconds that waitForFinished allows by default, and a
    // nonzero exit code all end in the same exception.
    if (!process.waitForFinished() || process.exitCode() != 0)
        throw std::runtime_error(program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

Printed::Printed(print::Document pages, print::Destination to) : document(std::move(pages)), destination(to) {
    // Widened by a hair so that rounding does not report a text or border lying exactly on the
    // edge.
    const QRectF paper = QRectF({}, document.paper).adjusted(-hair, -hair, hair, hair);
    for (const print::Page& page : document.pages) {
        for (const print::Text& text : page.texts)
            EXPECT_TRUE(paper.contains(text.area)) << "Off the paper: " << text.text;
        for (const QLineF& border : page.borders)
            EXPECT_TRUE(paper.contains(border.p1()) && paper.contains(border.p2())) << "A border is off the paper";
        std::vector<std::pair<QRectF, const print::Text*>> inked;
        // Blank texts have no letters to collide, so they are left out here, though the paper
        // check above includes them.
        for (const print::Text& text : page.texts)
            if (!text.text.trimmed().isEmpty()) inked.emplace_back(inkOf(text), &text);
        for (size_t one = 0; one < inked.size(); ++one)
            for (size_t other = one + 1; other < inked.size(); ++other)
                EXPECT_FALSE(inked[one].first.intersects(inked[other].first))
                    << "Texts run into each other: " << inked[one].second->text << " | " << inked[other].second->text;
    }
}

QStringList Printed::lines(int page) const {
    // The key is the top edge in thousandths, so 12.3456 becomes 12346 and texts whose tops differ
    // only by rounding share a line. The map's order puts the lines from top to bottom.
    std::map<int, std::vector<print::Text>> byHeight;
    for (const print::Text& text : document.pages.at(page - 1).texts)
        byHeight[qRound(text.area.top() / hair)].push_back(text);
    QStringList result;
    for (const auto& [height, texts] : byHeight)
        result << lineOf(texts);
    return result;
}

QStringList Printed::lines() const {
    QStringList result;
    for (int page = 1; page <= pageCount(); ++page)
        result << lines(page);
    return result;
}

QString Printed::text() const {
    return lines().join('\n') + '\n';
}

QString Printed::lineWith(const QString& fragment) const {
    return lines().filter(fragment).value(0);
}

const print::Text& Printed::find(const QString& fragment) const {
    for (const print::Page& page : document.pages)
        for (const print::Text& text : page.texts)
            if (text.text.contains(fragment)) return text;
    throw std::runtime_error("Not printed: " + fragment.toStdString());
}

int Printed::pageOf(const QString& fragment) const {
    // Searches the joined lines, unlike find(), which looks inside single texts. A fragment such
    // as "Rám | 2,00" can therefore have a page here and still make find() throw.
    for (int page = 1; page <= pageCount(); ++page)
        if (!lines(page).filter(fragment).isEmpty()) return page;
    return 0;
}

void Printed::screenshot(const QString& name) const {
    const QString folder = qEnvironmentVariable("BRELINDA_SCREENSHOTS");
    if (!folder.isEmpty()) print::save(document, folder + "/" + name + ".pdf");
}

void RecordedPrinters::print(const print::Document& document, int printer, int copies) {
    jobs.emplace_back(document, print::Destination{false, printer, copies});
}

Printed Printouts::take() {
    if (jobs.empty()) throw std::runtime_error("Nothing was printed or previewed");
    Printed oldest = std::move(jobs.front());
    jobs.pop_front();
    return oldest;
}

bool Printouts::show(const print::Document& document, const print::Destination& destination) {
    jobs.emplace_back(document, destination);
    return previewIsPrinted;
}

QStringList pdfPages(const QString& path) {
    QString text = outputOf("pdftotext", {"-layout", "-enc", "UTF-8", path, "-"});
    // pdftotext ends each page with a form feed. Dropping the last one keeps split() from adding
    // an empty page.
    return text.replace(QRegularExpression(" +"), " ").chopped(1).split('\f');
}

QStringList spreadsheetRows(const QString& path) {
    // repr() puts quotes around texts, which tells the text '12' from the number 12.0. Dates are
    // converted with xlrd's date mode 0, the one that counts from 1900.
    constexpr auto reader = R"(
import sys, xlrd
def shown(cell):
    if cell.ctype == xlrd.XL_CELL_DATE: return str(xlrd.xldate_as_datetime(cell.value, 0))
    return '' if cell.ctype == xlrd.XL_CELL_EMPTY else repr(cell.value)
for row in xlrd.open_workbook(sys.argv[1], formatting_info=True).sheet_by_index(0).get_rows():
    print('|'.join(map(shown, row)))
)";
    // The system's own interpreter is the one that sees the distribution's packages.
    return outputOf("/usr/bin/python3", {"-X", "utf8", "-c", reader, path}).chopped(1).split('\n');
}
