/*
 * Passes control between the test and an event loop on a fiber. A step is queued for that loop
 * before the fiber is resumed, and a zero-interval timer inside the loop yields back once the step
 * has begun and events have died down. The application-wide event filter measures that calm, and a
 * window left open by one step stays open for the next.
 */
#include "support/keys/Stage.h"

#include "platform/ui/Desk.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace {

/// A program that keeps itself busy, as an animation does, still waits for the user.
constexpr int mostRestlessTicks = 50;
constexpr int mostWindows = 100;

/// False when there is nothing to cancel.
bool cancelFrontWindow() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup->close();
    auto* dialog = qobject_cast<QDialog*>(ui::Desk::instance().front());
    if (dialog) dialog->done(QDialog::Rejected);
    return dialog != nullptr;
}

} // namespace

Stage::Stage() : program_([this] { loop_.exec(); }) {
    QApplication::setQuitOnLastWindowClosed(false);
    connect(&ticker_, &QTimer::timeout, this, &Stage::tick);
    ticker_.start(0);
    qApp->installEventFilter(this);
    play([] {});
}

Stage::~Stage() {
    clear();
    play([this] { loop_.quit(); });
    EXPECT_TRUE(program_.hasEnded()) << "a window would not close";
}

void Stage::play(std::function<void()> step) {
    if (program_.isRunning()) throw std::logic_error("a step of the test was taken from inside the program");
    stepIsDue_ = true;
    restlessTicks_ = 0;
    const auto run = [this, step = std::move(step)] {
        // Cleared before the step runs, because a step that opens a modal window does not return,
        // and tick() yields only when no step is due.
        stepIsDue_ = false;
        step();
    };
    QMetaObject::invokeMethod(this, run, Qt::QueuedConnection);
    program_.resume();
}

void Stage::clear() {
    bool cancelled = true;
    for (int i = 0; cancelled && i < mostWindows; ++i)
        play([&] { cancelled = cancelFrontWindow(); });
}

bool Stage::eventFilter(QObject*, QEvent* event) {
    if (event->type() != QEvent::Timer) wasQuiet_ = false;
    return false;
}

void Stage::tick() {
    if (!ui::Desk::instance().isIdle()) return;
    if (!program_.isRunning()) {
        // Nobody could ever answer it.
        if (QWidget* front = ui::Desk::instance().front(); front && cancelFrontWindow())
            ADD_FAILURE() << "the test itself opened \"" << qPrintable(front->windowTitle()) << "\": use start()";
        return;
    }
    // Two ticks with nothing but timer events between them count as quiet. Otherwise the 51st
    // restless tick yields.
    const bool wasQuiet = std::exchange(wasQuiet_, true);
    if (!stepIsDue_ && (wasQuiet || ++restlessTicks_ > mostRestlessTicks)) program_.yield();
}
