#include "platform/ui/IconDrawings.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace ui {
namespace {

QImage drawn(const QString& file, QSize size) {
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return {};
    QSize fitted = renderer.defaultSize();
    if (!fitted.isNull()) fitted.scale(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty()) return {};
    QImage image(fitted, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

IconDrawings::IconDrawings(const QStringList& files, QSize size)
    : loaded_(loading_.get_future()), drawing_(std::async(std::launch::async, [this, files, size] {
          // The icons are handed over before the drawings start, and this thread does not touch them again.
          QList<QIcon> icons;
          for (const QString& file : files)
              icons += QIcon(file);
          loading_.set_value(std::move(icons));
          std::vector<QImage> images;
          for (const QString& file : files)
              images.push_back(drawn(file, size));
          return images;
      })) {}

QIcon IconDrawings::icon(qsizetype at) {
    if (loaded_.valid()) icons_ = loaded_.get();
    return icons_.at(at);
}

QIcon IconDrawings::drawnIcon(qsizetype at) {
    QIcon withDrawing = icon(at);
    if (drawing_.valid()) drawings_ = drawing_.get();
    const QImage& image = drawings_.at(size_t(at));
    if (!image.isNull()) withDrawing.addPixmap(QPixmap::fromImage(image));
    return withDrawing;
}

} // namespace ui
