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
    : drawing_(std::async(std::launch::async, [files, size] {
          std::vector<QImage> images;
          for (const QString& file : files)
              images.push_back(drawn(file, size));
          return images;
      })) {}

QIcon IconDrawings::icon(qsizetype at, const QIcon& icon) {
    if (drawing_.valid()) drawings_ = drawing_.get();
    const QImage& image = drawings_.at(size_t(at));
    if (image.isNull()) return icon;
    QIcon withDrawing = icon;
    withDrawing.addPixmap(QPixmap::fromImage(image));
    return withDrawing;
}

} // namespace ui
