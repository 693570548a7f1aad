#include "platform/ui/ProgressWindows.h"

#include <QApplication>
#include <QBoxLayout>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

namespace ui {
namespace {

constexpr int repaintMilliseconds = 50;
constexpr int widthInCharacters = 55;
constexpr int wholeInPerCent = 100;

/// Processes what waits, but the keys and clicks among it are thrown away.
void dropTypedInput() {
    struct Deaf : QObject {
        bool eventFilter(QObject* watched, QEvent* event) override {
            switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::KeyRelease:
            case QEvent::ShortcutOverride:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseButtonDblClick:
            case QEvent::Wheel: return true;
            default: return QObject::eventFilter(watched, event);
            }
        }
    } deaf;
    qApp->installEventFilter(&deaf);
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&deaf);
}

/// A text above a gauge. It never takes the focus, and what the user types meanwhile waits until the work is done.
class ProgressWindow : public QWidget, public sys::Gauge {
public:
    void setCaption(const QString& caption) override {
        text_->setText(caption);
        sinceRepaint_.invalidate();
    }

    void setProgress(qint64 done, qint64 total) override {
        if (sinceRepaint_.isValid() && !sinceRepaint_.hasExpired(repaintMilliseconds)) return;
        gauge_->setValue(total > 0 ? qRound(double(std::min(done, total)) / total * wholeInPerCent) : 0);
        if (!isVisible()) showCentred();
        if (dropsInput_) {
            dropTypedInput();
        } else {
            // A wait that can be given up holds the rest of the program off, and hears the user.
            QCoreApplication::processEvents(cancel_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        }
        sinceRepaint_.start();
    }

    bool isCancelled() const override { return isCancelled_; }

protected:
    /// What the user types meanwhile is dropped rather than kept for later, where it would close the messages that
    /// follow the work unread.
    void dropInput() { dropsInput_ = true; }

    /// Centred on `around`, or without it on the desktop.
    ProgressWindow(const QString& title, Qt::Alignment textAlignment, const QWidget* around, const QString& cancel = {})
        : QWidget(QApplication::activeWindow(), Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                    (cancel.isEmpty() ? Qt::WindowDoesNotAcceptFocus : Qt::Widget)),
          centre_((around ? around->frameGeometry() : screen()->availableGeometry()).center()) {
        setWindowTitle(title);
        if (cancel.isEmpty()) {
            setAttribute(Qt::WA_ShowWithoutActivating);
        } else {
            setWindowModality(Qt::ApplicationModal);
            cancel_ = new QPushButton(cancel);
            cancel_->setDefault(true);
            connect(cancel_, &QPushButton::clicked, this, [this] { isCancelled_ = true; });
        }
        text_->setTextFormat(Qt::PlainText);
        text_->setAlignment(textAlignment);
        gauge_->setRange(0, wholeInPerCent);
        gauge_->setMinimumWidth(fontMetrics().averageCharWidth() * widthInCharacters);

        auto* column = new QVBoxLayout(this);
        column->setSizeConstraint(QLayout::SetFixedSize);
        column->addWidget(text_);
        column->addWidget(gauge_);
        if (cancel_) column->addWidget(cancel_, 0, Qt::AlignHCenter);
    }

    void keyPressEvent(QKeyEvent* event) override {
        if (cancel_ && event->key() == Qt::Key_Escape) isCancelled_ = true;
        QWidget::keyPressEvent(event);
    }

private:
    void showCentred() {
        adjustSize();
        move(centre_ - rect().center());
        show();
    }

    QPoint centre_;
    QLabel* text_ = new QLabel;
    QProgressBar* gauge_ = new QProgressBar;
    QElapsedTimer sinceRepaint_;
    QPushButton* cancel_ = nullptr;
    bool isCancelled_ = false;
    bool dropsInput_ = false;
};

struct TProgresWin : ProgressWindow {
    TProgresWin() : ProgressWindow("Rekonstrukce skladové karty", Qt::AlignLeft, QApplication::activeWindow()) {}
};

struct TReconnectWin : ProgressWindow {
    TReconnectWin() : ProgressWindow("Obnova spojení", Qt::AlignHCenter, QApplication::activeWindow(), "Storno") {}
};

struct TProSesWin : ProgressWindow {
    explicit TProSesWin(const QString& title, const QWidget* around = nullptr)
        : ProgressWindow(title, Qt::AlignHCenter, around) {}
};

/// An import's messages follow it, each of which the user must read.
struct TImportWin : TProSesWin {
    TImportWin() : TProSesWin("Import dat", QApplication::activeWindow()) { dropInput(); }
    ~TImportWin() override { dropTypedInput(); }
};

} // namespace

std::unique_ptr<sys::Gauge> ProgressWindows::make(sys::Work work) {
    switch (work) {
    case sys::Work::Posting: return std::make_unique<TProgresWin>();
    case sys::Work::Stocktaking: return std::make_unique<TProSesWin>("Inventura skladu", QApplication::activeWindow());
    case sys::Work::Printing: return std::make_unique<TProSesWin>("Stav přípravy tisku");
    case sys::Work::Reconnecting: return std::make_unique<TReconnectWin>();
    case sys::Work::Import: return std::make_unique<TImportWin>();
    case sys::Work::Report: break;
    }
    return std::make_unique<TProSesWin>("Příprava dat pro sestavu");
}

} // namespace ui
