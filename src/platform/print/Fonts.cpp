/*
 * Measures text as the sum of its letters' widths in ems, which are scaled to the type size.
 * Widths are taken from the device font once and remembered, per thread, face and weight.
 */
#include "platform/print/Fonts.h"

#include <QFontMetricsF>

#include <array>
#include <map>

namespace print {
namespace {

/// The letter widths of one face and weight, in ems.
class Widths {
public:
    explicit Widths(const Font& font) : font_(font) {}

    double of(QChar letter) {
        if (letter < QChar(' ')) letter = ' '; // as it is printed
        double& width = letter.unicode() < latin_.size() ? latin_[letter.unicode()] : others_[letter];
        // Zero stands for a width not measured yet, which is also what a new entry of the map
        // starts with.
        if (width == 0) width = QFontMetricsF(deviceFont(font_, em)).horizontalAdvance(letter) / em;
        return width;
    }

private:
    static constexpr int em = 2048; ///< the grid on which the fonts are designed

    Font font_;
    std::array<double, 0x180> latin_{};
    std::map<QChar, double> others_;
};

} // namespace

QStringList families(Face face) {
    if (face == Face::Serif) return {"Liberation Serif", "Times New Roman"};
    return {"Liberation Sans", "Arial"};
}

QFont deviceFont(const Font& font, int pixels) {
    QFont result(families(font.face));
    result.setPixelSize(pixels);
    result.setBold(font.bold);
    // Kerning and shaping would make a letter's advance depend on its neighbours, and hinting on
    // the pixel size; the sums of textWidth() would no longer hold.
    result.setKerning(false);
    result.setHintingPreference(QFont::PreferNoHinting);
    result.setStyleStrategy(QFont::StyleStrategy(QFont::PreferNoShaping | QFont::NoSubpixelAntialias));
    return result;
}

double textWidth(QStringView text, const Font& font) {
    // The size is not part of the key, as ems do not depend on it.
    thread_local std::map<std::pair<Face, bool>, Widths> known;
    Widths& widths = known.try_emplace({font.face, font.bold}, font).first->second;
    double ems = 0;
    for (const QChar letter : text)
        ems += widths.of(letter);
    // 20 ems at 10 points are 200 points, or about 7.06 cm.
    return ems * font.points * centimetresPerPoint;
}

} // namespace print
