// Preloaded into a Qt program, this ends it as soon as its first window is painted, so the program that is measured
// is the one that is shipped. A dialog means that the start went wrong. What a window draws before it is shown (into a
// picture of itself) does not count: only a widget on the screen ends the program.

#include <QCoreApplication>
#include <QEvent>
#include <QVariant>

#include <cstdlib>

namespace {

struct PaintWatcher : QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() == QEvent::Paint && receiver->property("visible").toBool()) {
            const int status = receiver->inherits("QDialog") ? EXIT_FAILURE : EXIT_SUCCESS;
            QMetaObject::invokeMethod(
                this, [status] { std::_Exit(status); }, Qt::QueuedConnection);
        }
        return false;
    }
};

void watchPainting() {
    static PaintWatcher watcher;
    QCoreApplication::instance()->installEventFilter(&watcher);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchPainting)
