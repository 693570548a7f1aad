#pragma once

#include "platform/print/Output.h"
#include "platform/ui/Window.h"

class QLabel;

namespace ui {

class PageView;

/// Finished pages on the screen, from where they can be printed and saved.
class PreviewWindow : public Window {
public:
    PreviewWindow(QWidget* owner, const print::Document& document, const print::Destination& destination);

    /// Whether the pages were printed or saved from it.
    bool isDelivered() const { return isDelivered_; }

private:
    bool keyPressed(const QKeyEvent& key) override;
    void addNavigation();
    void showPosition();
    void print();
    void save();

    const print::Document& document_;
    print::Destination destination_;
    PageView* pages_;
    QLabel* pageLabel_;
    QLabel* zoomLabel_;
    bool isDelivered_ = false;
};

} // namespace ui
