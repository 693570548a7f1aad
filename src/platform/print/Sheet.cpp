#include "platform/print/Sheet.h"

#include "platform/print/Fonts.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

#include <QPainter>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace print {
namespace {

/// Keeps a line that fits exactly from being lost to rounding.
constexpr double tolerance = 1e-6;

double insetOf(const Stop& stop) {
    return stop.width > 0 ? stop.margin * centimetresPerInch / 100 : 0;
}

/// Data may hold tabs and line breaks, which have no letters.
QString printable(QStringView text) {
    QString result = text.toString();
    std::ranges::replace_if(
        result, [](QChar letter) { return letter < QChar(' '); }, QChar(' '));
    return result;
}

/// Where the first line of a paragraph ends: at the last blank that fits, or inside a word wider than the line.
qsizetype firstLineLength(QStringView paragraph, double width, const Font& font) {
    qsizetype fitting = 0;
    for (double used = 0; fitting < paragraph.size(); ++fitting) {
        used += textWidth(paragraph.sliced(fitting, 1), font);
        if (used > width + tolerance) break;
    }
    if (fitting == paragraph.size()) return fitting;
    const qsizetype blank = paragraph.lastIndexOf(' ', fitting);
    return blank > 0 ? blank : std::max<qsizetype>(fitting, 1);
}

} // namespace

Cell::Cell(double number) : text(text::general(number)) {}

Cell::Cell(QDate date) : text(text::date(date)) {}

Sheet::Sheet(QSizeF paper, std::function<void(int)> pageStarted) : pageStarted_(std::move(pageStarted)) {
    document_.paper = paper;
    newPage();
}

void Sheet::margins(const Margins& margins) {
    margins_ = margins;
    position_ = {std::max(position_.x(), margins.left), std::max(position_.y(), margins.top)};
}

void Sheet::topOfPageFromHere() {
    margins_.top = position_.y() + std::max(font_.lineHeight(), tallest_);
}

void Sheet::home() {
    startLine(margins_.top);
}

void Sheet::newPage() {
    addPage();
    home();
}

void Sheet::newLine(int count) {
    for (int line = 0; line < count; ++line)
        startLine(position_.y() + std::max(font_.lineHeight(), tallest_));
}

int Sheet::linesLeft() const {
    const double room = document_.paper.height() - margins_.bottom - position_.y();
    return std::max(0, int(std::floor(room / font_.lineHeight() + tolerance)));
}

void Sheet::skipUntilLinesLeft(int count) {
    while (linesLeft() > count)
        newLine();
}

void Sheet::stops(const Stops& stops) {
    stops_ = stops.all();
    nextStop_ = 0;
    double end = margins_.left;
    for (Stop& stop : stops_) {
        stop.position = stop.position.value_or(end);
        end = *stop.position + stop.width;
    }
}

void Sheet::print(QStringView text) {
    const QList<QStringView> pieces = text.split('\t');
    put(pieces.front());
    for (qsizetype piece = 1; piece < pieces.size(); ++piece)
        placeInNextStop(pieces[piece]);
}

void Sheet::printLine(const QString& text) {
    print(text);
    newLine();
}

void Sheet::cell(const Cell& cell) {
    placeInNextStop(cell.text);
}

void Sheet::cells(const Cells& cells) {
    for (const Cell& each : cells)
        cell(each);
}

void Sheet::row(const Cells& cells) {
    this->cells(cells);
    while (enterNextStop()) {
    }
    fitLine();
    newLine();
}

void Sheet::fitLine() {
    fitRow(document_.pages.back(), filled_, stops_);
}

void Sheet::row(const Stops& stops, const Cells& cells) {
    this->stops(stops);
    row(cells);
}

void Sheet::printAt(double start, const QString& text) {
    position_.setX(start);
    put(text);
}

void Sheet::printEndingAt(double end, const QString& text) {
    printAt(end - textWidth(text, font_), text);
}

void Sheet::printOnBottomLine(const QString& atLeft, const QString& atRight) {
    startLine(document_.paper.height() - margins_.bottom - font_.lineHeight());
    printAt(margins_.left, atLeft);
    printEndingAt(document_.paper.width() - margins_.right, atRight);
}

QStringList Sheet::wrapped(const QString& text, double width) const {
    return print::wrapped(text, width, font_);
}

void Sheet::picture(const QRectF& area, const QImage& image) {
    if (image.isNull()) return;
    // Files keep pictures as JPEG, which knows no transparency.
    QImage onPaper(image.size(), QImage::Format_RGB32);
    onPaper.fill(Qt::white);
    QPainter(&onPaper).drawImage(onPaper.rect(), image);
    document_.pages.back().pictures.push_back({area, onPaper});
}

void Sheet::addPage() {
    document_.pages.emplace_back();
    filled_.clear();
    if (pageStarted_) pageStarted_(pageNumber());
}

void Sheet::startLine(double top) {
    position_ = {margins_.left, top};
    nextStop_ = 0;
    filled_.clear();
    tallest_ = 0;
}

/// Precedes whatever leaves ink on the current line.
void Sheet::occupyLine() {
    if (position_.y() + font_.lineHeight() > document_.paper.height() + tolerance) {
        addPage();
        position_.setY(margins_.top);
    }
    tallest_ = std::max(tallest_, font_.lineHeight());
}

const Stop* Sheet::enterNextStop() {
    if (nextStop_ == stops_.size()) return nullptr;
    const Stop& stop = stops_[nextStop_++];
    if (stop.width > 0 && (stop.shade > 0 || !stop.borders.isEmpty())) decorate(stop);
    position_.setX(*stop.position + insetOf(stop));
    return &stop;
}

void Sheet::decorate(const Stop& stop) {
    occupyLine();
    Page& page = document_.pages.back();
    const QRectF area(*stop.position, position_.y(), stop.width, font_.lineHeight());
    if (stop.shade > 0) page.shades.push_back({area, stop.shade});
    if (stop.borders.contains('L')) page.borders.emplace_back(area.topLeft(), area.bottomLeft());
    if (stop.borders.contains('R')) page.borders.emplace_back(area.topRight(), area.bottomRight());
    if (stop.borders.contains('T')) page.borders.emplace_back(area.topLeft(), area.topRight());
    if (stop.borders.contains('B')) page.borders.emplace_back(area.bottomLeft(), area.bottomRight());
}

void Sheet::placeInNextStop(QStringView text) {
    const Stop* stop = enterNextStop();
    if (!stop) return put(text);

    const double room = stop->width - 2 * insetOf(*stop);
    switch (stop->justify) {
    case Justify::Left: break;
    case Justify::Right: position_.rx() += room - textWidth(text, font_); break;
    case Justify::Centre: position_.rx() += (room - textWidth(text, font_)) / 2; break;
    case Justify::Block: return spread(text, room);
    }
    put(text);
    if (!text.trimmed().isEmpty()) filled_.push_back({document_.pages.back().texts.size() - 1, *stop});
}

void Sheet::spread(QStringView text, double width) {
    const QList<QStringView> words = text.split(' ', Qt::SkipEmptyParts);
    for (const QStringView word : words)
        width -= textWidth(word, font_);
    const double gap = std::max(textWidth(u" ", font_), width / double(std::max<qsizetype>(words.size() - 1, 1)));
    for (qsizetype word = 0; word < words.size(); ++word) {
        if (word > 0) position_.rx() += gap;
        put(words[word]);
    }
}

/// Blanks around the text only move the position.
void Sheet::put(QStringView text) {
    const QStringView ink = text.trimmed();
    if (!ink.isEmpty()) {
        occupyLine();
        const double indent = textWidth(text.first(ink.data() - text.data()), font_);
        const QRectF area(position_.x() + indent, position_.y(), textWidth(ink, font_), font_.lineHeight());
        document_.pages.back().texts.push_back({area, font_, printable(ink)});
    }
    position_.rx() += textWidth(text, font_);
}

QStringList wrapped(const QString& text, double width, const Font& font) {
    static const QRegularExpression lineBreak("\r\n|\r|\n");
    QStringList lines;
    for (const QString& paragraph : text.split(lineBreak)) {
        QStringView rest = paragraph;
        do {
            const qsizetype length = firstLineLength(rest, width, font);
            lines << rest.first(length).toString();
            rest = rest.sliced(length).trimmed();
        } while (!rest.isEmpty());
    }
    return lines;
}

double widthAtHeight(const QImage& image, double height) {
    return image.isNull() ? 0 : image.width() * height / image.height();
}

} // namespace print
