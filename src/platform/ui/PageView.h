#pragma once

#include <QAbstractScrollArea>

#include <functional>

namespace print {
struct Document;
}

namespace ui {

/// A document's pages one below another. Only those in view are painted.
class PageView : public QAbstractScrollArea {
public:
    PageView(QWidget* parent, const print::Document& document);

    int pageCount() const;
    /// The page that the user is reading, counted from 0.
    int page() const;
    void showPage(int page);

    /// In percent of the paper's true size.
    int zoom() const { return zoom_; }
    void zoomBy(int steps);

    /// After the page or the zoom may have changed.
    void onChange(std::function<void()> action) { changed_ = std::move(action); }

    QSize sizeHint() const override;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int right, int down) override;

    double dotsPerCentimetre() const;
    QSize paperSize() const;
    int pitch() const;
    void fitScrollBars();

    const print::Document& document_;
    int zoom_ = 100;
    std::function<void()> changed_;
};

} // namespace ui
