#pragma once

#include <QIcon>
#include <QImage>
#include <QStringList>

#include <future>
#include <vector>

namespace ui {

/// Drawings of SVG icons at one size, made in a thread of their own while the window that shows them is still being
/// built. Drawn as the icons' engine draws them, so that the first paint takes each as it stands instead of drawing it
/// then; other sizes and modes are still drawn from the file.
class IconDrawings {
public:
    /// Starts drawing the files at a size in the screen's pixels.
    IconDrawings(const QStringList& files, QSize size);

    /// The icon of the file at that place with its drawing; waits for the drawings.
    QIcon icon(qsizetype at, const QIcon& icon);

private:
    std::future<std::vector<QImage>> drawing_;
    std::vector<QImage> drawings_;
};

} // namespace ui
