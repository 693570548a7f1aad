#pragma once

#include <QStatusBar>

class QLabel;

namespace ui {

/// The foot of a window: a text, the state of the lock keys and the time.
class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent = nullptr);

    void setText(const QString& text);

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    QLabel* addPane(const QString& text, int stretch = 0);
    void refresh();

    QLabel* text_ = addPane("", 1);
    QLabel* capsLock_ = addPane("CAPS");
    QLabel* numLock_ = addPane("NUM");
    QLabel* clock_ = addPane("");
};

} // namespace ui
