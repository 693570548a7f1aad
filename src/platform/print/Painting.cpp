#include "platform/print/Painting.h"

#include "platform/print/Fonts.h"
#include "platform/system/Progress.h"
#include "platform/text/Error.h"

#include <QPagedPaintDevice>
#include <QPainter>

#include <optional>

namespace print {
namespace {

/// Fonts come in whole pixels and their letters advance in 64ths of one, so text is set this large and scaled down.
constexpr int unitsPerPoint = 10;
constexpr double unitsPerCentimetre = unitsPerPoint / centimetresPerPoint;
/// The share of a line's height above the baseline; it centres the letters between the borders.
constexpr double aboveBaseline = 0.79;

void paintTexts(QPainter& painter, const std::vector<Text>& texts) {
    painter.scale(1 / unitsPerCentimetre, 1 / unitsPerCentimetre);
    std::optional<Font> current;
    for (const Text& text : texts) {
        if (current != text.font) painter.setFont(deviceFont(text.font, text.font.points * unitsPerPoint));
        current = text.font;
        const QPointF start(text.area.left(), text.area.top() + text.area.height() * aboveBaseline);
        painter.drawText(start * unitsPerCentimetre, text.text);
    }
}

/// On a screen a border is thinner than a dot, and is drawn as exactly one.
QPen borderPen(double dotsPerCentimetre) {
    return QPen(Qt::black, borderWidth * dotsPerCentimetre < 1 ? 0 : borderWidth);
}

} // namespace

QColor colourOf(const Shade& shade) {
    const float light = 1 - float(shade.percent) / 100;
    return QColor::fromRgbF(light, light, light);
}

void paintPage(QPainter& painter, const Page& page, double dotsPerCentimetre) {
    painter.save();
    painter.scale(dotsPerCentimetre, dotsPerCentimetre);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(borderPen(dotsPerCentimetre));
    for (const Shade& shade : page.shades)
        painter.fillRect(shade.area, colourOf(shade));
    for (const Picture& picture : page.pictures)
        painter.drawImage(picture.area, picture.image);
    painter.drawLines(page.borders.data(), int(page.borders.size()));
    paintTexts(painter, page.texts);
    painter.restore();
}

void paintDocument(QPagedPaintDevice& device, const Document& document, int copies, const QString& status) {
    const auto require = [](bool succeeded) {
        if (!succeeded) throw Error("Tisk se nezdařil.");
    };
    QPainter painter;
    require(painter.begin(&device));
    const int pages = int(document.pages.size());
    sys::Progress progress(sys::Work::Printing, status, pages * copies);
    for (int sheet = 0; sheet < pages * copies; ++sheet) {
        progress.setCaption(status + QString::number(sheet % pages + 1));
        progress.step();
        if (sheet > 0) require(device.newPage());
        paintPage(painter, document.pages[sheet % pages], device.logicalDpiX() / centimetresPerInch);
    }
    require(painter.end());
}

} // namespace print
