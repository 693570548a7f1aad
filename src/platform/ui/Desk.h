#pragma once

#include "platform/ui/DeadKeys.h"

#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace ui {

class Window;

/// The pile of open windows, and the way of the user's input to the one in front.
///
/// Clerks type ahead of the screen. Qt's own modality drops the keys that reach a window while a dialog opens over
/// it, and those on their way to a dialog that has just closed. So the windows are modal by this class instead: every
/// key goes to the front window, whichever got it, and waits in line while the keyboard changes hands.
class Desk : public QObject {
public:
    static Desk& instance();

    /// The window that takes input; null when the program shows none.
    QWidget* front() const;
    /// No key waits, no window is coming or going, and no handler is at work.
    bool isIdle() const { return waitingKeys_.empty() && takesKeys(); }
    /// How many windows have been opened so far.
    int openings() const { return openings_; }

    /// Shows the window in front of all others.
    void open(Window& window);
    /// Keys wait from now until close().
    void expectClose(Window& window);
    /// Hands the keyboard to the window below and only then hides this one.
    void close(Window& window);

    /// Marks a handler at work: a progress window that lets Qt repaint must not let keys in.
    class Busy {
    public:
        Busy();
        Busy(const Busy&) = delete;
        ~Busy();

    private:
        int outerLevel_;
    };

private:
    static constexpr int notBusy = -1;

    Desk();
    bool eventFilter(QObject* receiver, QEvent* event) override;
    bool filterInput(QWidget& window, QEvent& event);
    bool filterKey(QWidget& window, QKeyEvent& key);
    bool filterComposed(QWidget& window, const QInputMethodEvent& composed);
    bool isCovered(const QWidget& window) const;
    bool takesKeys() const;
    void activated(QWidget& window);
    void awaitActivation(QWidget& window);
    void stopWaiting();
    void passKeysSoon();
    void passWaitingKey();
    void pass(QKeyEvent& key);

    std::vector<Window*> pile_;
    std::vector<Window*> closing_;
    QPointer<QWidget> home_; ///< the main window
    QPointer<QWidget> awaited_;
    QTimer patience_;
    DeadKeys deadKeys_;
    std::deque<std::unique_ptr<QKeyEvent>> waitingKeys_;
    const QEvent* passing_ = nullptr;
    bool offeringShortcut_ = false;
    int busyLevel_ = notBusy;
    int openings_ = 0;
};

} // namespace ui
