#pragma once

#include "platform/print/Document.h"
#include "platform/print/Fitting.h"
#include "platform/print/Stops.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <vector>

namespace print {

/// The text of one cell: a text, a number in its general form, a date, or a table's field as an edit shows it.
struct Cell {
    Cell() = default;
    Cell(QString content) : text(std::move(content)) {}
    Cell(const char* content) : text(content) {}
    Cell(double number);
    Cell(QDate date);
    template <class Field>
    requires requires(const Field& field) { field.asText(); }
    Cell(const Field& field) : text(field.asText()) {}

    QString text;
};
using Cells = std::vector<Cell>;

struct Margins {
    double left = 0;
    double right = 0;
    double top = 1;
    double bottom = 1;
};

/// What a layout draws on: paper under a typewriter's carriage, with tab stops that can have borders and a shade.
/// Positions are in centimetres from the paper's edges. A line stays open until newLine() ends it.
///
/// Layouts break their pages themselves. Only a line that would fall off the paper starts a new page unasked.
class Sheet {
public:
    /// `pageStarted` is told the number of each page.
    explicit Sheet(QSizeF paper = paperA4, std::function<void(int)> pageStarted = {});

    /// Hands over the pages; nothing can be drawn afterwards.
    Document finish() { return std::move(document_); }

    // ---- Type

    /// Also turns bold off.
    void font(int points, Face face = Face::Sans) { font_ = {face, points}; }
    void bold(bool on = true) { font_.bold = on; }
    const Font& font() const { return font_; }

    // ---- The page

    void margins(const Margins& margins);
    /// Where the right margin begins.
    double rightEdge() const { return document_.paper.width() - margins_.right; }
    /// The line below the current one becomes the first line of this and every later page.
    void topOfPageFromHere();
    /// To the first line of the page.
    void home();
    /// To the first line of a new page; font and stops stay.
    void newPage();
    int pageNumber() const { return int(document_.pages.size()); }

    // ---- Lines

    /// Advances by the font's line height, or by that of taller text on the line, and back to before the first stop.
    void newLine(int count = 1);
    /// How many lines of the current font, this one included, fit above the bottom margin.
    int linesLeft() const;
    /// New lines while more than `count` are left: moves a closing block to the foot of the page.
    void skipUntilLinesLeft(int count);

    // ---- Tab stops

    /// Replaces the stops.
    void stops(const Stops& stops);
    void clearStops() { stops({}); }

    // ---- Text

    /// Each TAB enters the next stop, which draws its shade and borders and places the text up to the next TAB.
    /// Text before the first TAB, or after a TAB beyond the last stop, goes on from the current position.
    void print(QStringView text);
    void print(const QString& text) { print(QStringView(text)); }
    void printLine(const QString& text);
    /// Enters the next stop and places the text in it.
    void cell(const Cell& cell);
    /// A cell() for each; the line stays open.
    void cells(const Cells& cells);
    /// A whole line: cells() and newLine(). Stops left without a cell are entered too, so a box stays closed.
    /// Texts that would collide are set smaller: see fitRow().
    void row(const Cells& cells = {});
    /// Sets the stops and prints a row in them.
    void row(const Stops& stops, const Cells& cells);
    /// Sets the texts of the open line that would collide smaller, as row() does; the line stays open.
    void fitLine();

    void printAt(double start, const QString& text);
    void printEndingAt(double end, const QString& text);
    /// Moves to the last line above the bottom margin and prints from the left margin and up to the right one.
    void printOnBottomLine(const QString& atLeft, const QString& atRight = {});
    /// The text in lines that fit the width in the current font. Its own line breaks always start a line.
    QStringList wrapped(const QString& text, double width) const;

    // ---- Pictures

    /// Stretches the image over the area.
    void picture(const QRectF& area, const QImage& image);

private:
    void addPage();
    void startLine(double top);
    void occupyLine();
    const Stop* enterNextStop();
    void decorate(const Stop& stop);
    void placeInNextStop(QStringView text);
    void spread(QStringView text, double width);
    void put(QStringView text);

    Document document_;
    std::function<void(int)> pageStarted_;
    Font font_;
    Margins margins_;
    std::vector<Stop> stops_; ///< all with their positions
    size_t nextStop_ = 0;
    std::vector<FilledStop> filled_; ///< on the current line
    QPointF position_;               ///< y is the top of the current line
    double tallest_ = 0;             ///< of what the current line holds
};

/// As Sheet::wrapped(), in any font.
QStringList wrapped(const QString& text, double width, const Font& font);

/// The width at which the image keeps its proportions.
double widthAtHeight(const QImage& image, double height);

} // namespace print
