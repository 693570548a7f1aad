#include "platform/print/Formats.h"
#include "platform/text/Numbers.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace print {
namespace {

/// Raised whenever a reader of older snapshots would misread the new ones.
constexpr int version = 1;

QJsonArray centimetres(std::initializer_list<double> lengths) {
    QJsonArray array;
    for (const double length : lengths)
        array << text::roundHalfAway(length, 4);
    return array;
}

QJsonArray json(const QRectF& area) {
    return centimetres({area.x(), area.y(), area.width(), area.height()});
}

QJsonArray json(const QLineF& line) {
    return centimetres({line.x1(), line.y1(), line.x2(), line.y2()});
}

QJsonObject json(const Shade& shade) {
    return {{"area", json(shade.area)}, {"percent", shade.percent}};
}

QJsonObject json(const Picture& picture) {
    return {{"area", json(picture.area)}, {"jpeg", encodedPicture(picture)}};
}

QJsonObject json(const Text& text) {
    return {{"area", json(text.area)},
            {"face", text.font.face == Face::Serif ? "serif" : "sans"},
            {"points", text.font.points},
            {"bold", text.font.bold},
            {"text", text.text}};
}

template <class Item>
QJsonArray json(const std::vector<Item>& items) {
    QJsonArray array;
    for (const Item& item : items)
        array.append(json(item));
    return array;
}

} // namespace

QByteArray toSnapshot(const Document& document) {
    QJsonArray pages;
    for (const Page& page : document.pages)
        pages << QJsonObject{{"shades", json(page.shades)},
                             {"pictures", json(page.pictures)},
                             {"borders", json(page.borders)},
                             {"texts", json(page.texts)}};
    const QJsonObject snapshot{{"format", "Brelinda report snapshot"},
                               {"version", version},
                               {"paper", centimetres({document.paper.width(), document.paper.height()})},
                               {"pages", pages}};
    return QJsonDocument(snapshot).toJson(QJsonDocument::Compact);
}

} // namespace print
