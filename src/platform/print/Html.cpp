/*
 * Writes the document as one HTML page, with a section of the paper's size for each of its pages.
 * What lies on a page is placed absolutely, in centimetres from the section's corner, and pictures
 * are embedded as data, so nothing is loaded from elsewhere.
 */
#include "platform/print/Fonts.h"
#include "platform/print/Formats.h"
#include "platform/print/Painting.h"
#include "platform/text/Numbers.h"

namespace print {
namespace {

QString cm(double length) {
    // CSS reads only a point as the decimal mark; with a comma the whole declaration would be
    // dropped.
    return text::fixed(length, 3, 0, text::Mark::Point) + "cm";
}

QString corner(QPointF point) {
    return "left:" + cm(point.x()) + ";top:" + cm(point.y());
}

QString box(const QRectF& area) {
    return corner(area.topLeft()) + ";width:" + cm(area.width()) + ";height:" + cm(area.height());
}

// The families are joined by "', '", which closes one quoted name and opens the next within the
// quotes of the style sheet: 'Liberation Sans', 'Arial'.
QString head(const Document& document) {
    return QString(R"(<!DOCTYPE html>
<html lang="cs">
<head>
<meta charset="utf-8">
<title>Sestava</title>
<style>
@page { size: %1 %2; margin: 0 }
body { margin: 0 }
section { position: relative; width: %1; height: %2; overflow: hidden; background: white; color: black;
  font-family: '%3', sans-serif; font-kerning: none; text-rendering: geometricPrecision; print-color-adjust: exact }
section + section { break-before: page }
section > * { position: absolute; margin: 0; line-height: 1.2; white-space: pre }
hr { border: 0; border-top: %5 solid black; border-left: %5 solid black }
.serif { font-family: '%4', serif }
@media screen { body { background: gray } section { margin: 0.5cm auto } }
</style>
</head>
<body>
)")
        .arg(cm(document.paper.width()), cm(document.paper.height()), families(Face::Sans).join("', '"),
             families(Face::Serif).join("', '"), cm(borderWidth));
}

// Only the corner is set, so the text runs on as wide as it needs. The five values go in with a
// single arg() call: a "%2" within the printed text stays as it is and is not taken for a
// placeholder.
QString element(const Text& text) {
    return QString("<span%1 style=\"%2;font-size:%3pt%4\">%5</span>\n")
        .arg(text.font.face == Face::Serif ? " class=\"serif\"" : "", corner(text.area.topLeft()),
             QString::number(text.font.points), text.font.bold ? ";font-weight:bold" : "", text.text.toHtmlEscaped());
}

QString section(const Page& page) {
    // Later elements lie over earlier ones, so the order of these loops is the painting order that
    // Page asks for, with the texts on top.
    QString html = "<section>\n";
    for (const Shade& shade : page.shades)
        html += "<div style=\"" + box(shade.area) + ";background:" + colourOf(shade).name() + "\"></div>\n";
    for (const Picture& picture : page.pictures)
        html += "<img alt=\"\" style=\"" + box(picture.area) + "\" src=\"data:image/jpeg;base64," +
                encodedPicture(picture) + "\">\n";
    // A straight line makes a box without height or without width, of which only the top or the
    // left border of the rule shows. The first point must be the left or upper end, or the size
    // would be negative.
    for (const QLineF& border : page.borders)
        html += "<hr style=\"" + box({border.p1(), border.p2()}) + "\">\n";
    for (const Text& text : page.texts)
        html += element(text);
    return html + "</section>\n";
}

} // namespace

QByteArray toHtml(const Document& document) {
    QString html = head(document);
    for (const Page& page : document.pages)
        html += section(page);
    // The encoding must match the charset that head() declares.
    return (html + "</body>\n</html>\n").toUtf8();
}

} // namespace print
