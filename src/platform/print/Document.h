#pragma once

// Finished pages. Positions and sizes are in centimetres from the paper's left and top edges.

#include <QImage>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

namespace print {

inline constexpr double centimetresPerInch = 2.54;
inline constexpr double centimetresPerPoint = centimetresPerInch / 72;
inline constexpr QSizeF paperA4{21.0, 29.7};

enum class Face { Sans, Serif };

struct Font {
    Face face = Face::Sans;
    int points = 10;
    bool bold = false;

    double lineHeight() const { return 1.2 * points * centimetresPerPoint; }
    bool operator==(const Font&) const = default;
};

struct Text {
    /// As wide as the text and one line high.
    QRectF area;
    Font font;
    QString text;
};

struct Shade {
    QRectF area;
    int percent;
};

struct Picture {
    QRectF area;
    QImage image;
};

/// Painted in the order of its members: text is never clipped, so nothing may lie over it.
struct Page {
    std::vector<Shade> shades;
    std::vector<Picture> pictures;
    std::vector<QLineF> borders;
    std::vector<Text> texts;

    bool isBlank() const { return shades.empty() && pictures.empty() && borders.empty() && texts.empty(); }
};

/// What one run of a layout drew. Preview, printer, PDF and HTML all replay it.
struct Document {
    /// The name of the print job.
    QString title;
    /// As the pages lie: wider than high for landscape.
    QSizeF paper = paperA4;
    std::vector<Page> pages;

    bool isLandscape() const { return paper.width() > paper.height(); }
    bool isBlank() const { return pages.empty() || (pages.size() == 1 && pages.front().isBlank()); }
};

} // namespace print
