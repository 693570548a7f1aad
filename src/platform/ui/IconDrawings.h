#pragma once

#include <QIcon>
#include <QImage>
#include <QList>
#include <QStringList>

#include <future>
#include <vector>

namespace ui {

/// SVG icons and their drawings at one size, made in a thread of their own while the window that shows them is still
/// being built. Drawn as the icons' engine draws them, so that the first paint takes each as it stands instead of
/// drawing it then; other sizes and modes are still drawn from the file.
class IconDrawings {
public:
    /// Starts loading the files' icons, and then drawing them at a size in the screen's pixels.
    IconDrawings(const QStringList& files, QSize size);

    /// The icon of the file at that place; waits for the icons.
    QIcon icon(qsizetype at);
    /// The same icon with its drawing; waits for the drawings.
    QIcon drawnIcon(qsizetype at);

private:
    std::promise<QList<QIcon>> loading_;
    std::future<QList<QIcon>> loaded_;
    QList<QIcon> icons_;
    std::future<std::vector<QImage>> drawing_;
    std::vector<QImage> drawings_;
};

} // namespace ui
