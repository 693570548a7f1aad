#include "platform/print/Fitting.h"

#include "platform/print/Fonts.h"

#include <algorithm>
#include <limits>

namespace print {
namespace {

constexpr int smallestPoints = 6;
/// What keeps a text apart from its neighbour, in centimetres.
constexpr double gap = 0.08;
constexpr double nowhere = std::numeric_limits<double>::infinity();

double endOf(const Stop& stop) {
    return *stop.position + stop.width;
}

double nextBorder(const std::vector<Stop>& stops, double after) {
    for (const Stop& stop : stops) {
        if (stop.borders.contains('L') && *stop.position > after) return *stop.position;
        if (stop.borders.contains('R') && endOf(stop) > after) return endOf(stop);
    }
    return nowhere;
}

/// The height of its area stays, and with it the baseline.
void shrink(Text& text, double width) {
    while (text.area.width() > width && text.font.points > smallestPoints) {
        --text.font.points;
        text.area.setWidth(textWidth(text.text, text.font));
    }
}

} // namespace

void fitRow(Page& page, const std::vector<FilledStop>& row, const std::vector<Stop>& stops) {
    double previousEnd = -nowhere;
    for (size_t cell = 0; cell < row.size(); ++cell) {
        Text& text = page.texts[row[cell].text];
        const Stop& stop = row[cell].stop;
        const QRectF placed = text.area;
        // Its own stop belongs to each text: only the one that leaves it gives way.
        if (stop.justify == Justify::Left) {
            const double nextText = cell + 1 < row.size() ? page.texts[row[cell + 1].text].area.left() : nowhere;
            const double obstacle = std::min(nextText, nextBorder(stops, placed.left()));
            shrink(text, std::max(obstacle, endOf(stop)) - gap - placed.left());
        } else if (stop.justify == Justify::Right) {
            shrink(text, placed.right() - gap - std::min(previousEnd, *stop.position));
            text.area.moveRight(placed.right());
        }
        previousEnd = text.area.right();
    }
}

} // namespace print
