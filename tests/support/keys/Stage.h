#pragma once

#include "support/keys/Fiber.h"

#include <QEventLoop>
#include <QTimer>

/// Runs the program's event loop, with all the modal loops nested in it, on a stack of its own. The test hands it a
/// step and gets control back when the program waits for the user again.
class Stage : public QObject {
public:
    Stage();
    ~Stage() override;

    /// Runs the step from the event loop. It need not have returned afterwards: it may be showing a window.
    void play(std::function<void()> step);
    /// Cancels every modal window, so that all steps return.
    void clear();

private:
    bool eventFilter(QObject* receiver, QEvent* event) override;
    void tick();

    Fiber program_;
    QEventLoop loop_;
    QTimer ticker_;
    bool stepIsDue_ = false;
    bool wasQuiet_ = false;
    int restlessTicks_ = 0;
};
