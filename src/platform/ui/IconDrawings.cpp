#include "platform/ui/IconDrawings.h"

#include <QImageReader>
#include <QPixmap>

namespace ui {
namespace {

/// Drawn, as the icon engine draws it, by Qt's plug-in for such pictures, so that the program need not load the
/// library for them itself when it starts.
QImage drawn(const QString& file, QSize size) {
    QImageReader reader(file, "svg");
    QSize fitted = reader.size();
    if (fitted.isValid() && !fitted.isNull()) fitted.scale(size, Qt::KeepAspectRatio);
    if (fitted.isEmpty()) return {};
    reader.setScaledSize(fitted);
    return reader.read();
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
