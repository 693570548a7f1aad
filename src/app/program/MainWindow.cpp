#include "app/program/MainWindow.h"

#include "app/program/Icons.h"
#include "app/program/menu/Menu.h"
#include "core/DataModules.h"
#include "platform/ui/Accelerators.h"
#include "platform/ui/Guard.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolkitFiles.h"

#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QToolButton>
#include <QWindow>

namespace {

constexpr auto programName = "Brelinda  ";
constexpr auto programVersion = "4.93";
constexpr QSize toolIconSize(36, 36);

QToolButton* stayOnTopSwitch() {
    auto* button = new QToolButton;
    button->setIcon(programIcon("pin"));
    button->setToolTip("Always on top");
    button->setCheckable(true);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    // Set on the widget, the flag would hide the window.
    QObject::connect(button, &QToolButton::toggled, [button](bool isOn) {
        button->window()->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, isOn);
    });
    return button;
}

/// A tool button reached by Tab is pressed by Enter as well as by Space.
class PressedByEnter : public QObject {
public:
    using QObject::QObject;

private:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
        if (key->modifiers() & ~Qt::KeypadModifier) return false;
        static_cast<QToolButton*>(receiver)->click();
        return true;
    }
};

} // namespace

TZakladniForm::TZakladniForm()
    : QMainWindow(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    setContextMenuPolicy(Qt::NoContextMenu);
    const std::vector<ToolButton> buttons = toolButtons();
    QStringList drawings;
    for (const ToolButton& button : buttons)
        drawings += programIconFile(button.icon);
    toolDrawings_.emplace(drawings, toolIconSize * qApp->devicePixelRatio());
    addMenus();
    addTools(buttons);
    addStatus();
    notYetOnScreen_.setInterval(std::chrono::seconds(1));
    connect(&notYetOnScreen_, &QTimer::timeout, this, &TZakladniForm::askAgainToBeShown);
}

void TZakladniForm::showForStation() {
    takeToolDrawings();
    const Vlastnik owner(Data->database);
    setWindowTitle(QString(programName) + programVersion + " - " + owner.VLA_NAC.get());
    status_->setText(Data->user.name + " na " + Data->address);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    returnToConfiguredPosition();
    // The window keeps the keyboard until Tab gives it to a tool button, which Enter would otherwise press at once.
    if (!focusWidget()) setFocus();
    show();
}

void TZakladniForm::drawAhead() {
    takeToolDrawings();
    grab();
}

/// The tool bar's drawings are made in a thread while the window is built, and its first paint takes them.
void TZakladniForm::takeToolDrawings() {
    if (!toolDrawings_) return;
    const QList<QAction*> actions = tools_->actions();
    for (qsizetype at = 0; at < actions.size(); ++at)
        actions[at]->setIcon(toolDrawings_->drawnIcon(at));
    toolDrawings_.reset();
}

QString TZakladniForm::captionForWarehouse(const QString& code, const QString& name) {
    return QString(programName) + " - " + code + ' ' + name;
}

bool TZakladniForm::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        returnToConfiguredPosition();
        sweep_.start(Data->database.settings());
    }
    return QMainWindow::event(event);
}

void TZakladniForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    connect(windowHandle(), &QWindow::screenChanged, this, &TZakladniForm::fitToItsScreen, Qt::UniqueConnection);
    notYetOnScreen_.start();
}

/// A window manager that starts together with the program may take over the screen between the request to show the
/// window and its answer, and drop the request: the window then waits, hidden, for ever. The request is made again
/// until the window is on the screen once.
void TZakladniForm::askAgainToBeShown() {
    if (!isVisible() || isMinimized() || windowHandle()->isExposed()) return notYetOnScreen_.stop();
    hide();
    show();
}

void TZakladniForm::closeEvent(QCloseEvent*) {
    ui::guarded([this] { IniPositionWrite(Data->configuration, pos()); });
}

QAction* TZakladniForm::actionFor(const MenuItem& item) {
    if (!item.items.empty()) {
        auto* menu = new QMenu(item.caption, this);
        for (const MenuItem& line : item.items)
            menu->addAction(actionFor(line));
        return menu->menuAction();
    }

    auto* action = new QAction(item.caption, this);
    action->setSeparator(item.caption.isEmpty());
    action->setEnabled(bool(item.target));
    if (item.key.key() != Qt::Key_unknown) action->setShortcut(item.key);
    connect(action, &QAction::triggered, this, ui::guard([this, item] { item.target(this, item.offset); }));
    return action;
}

void TZakladniForm::addMenus() {
    for (const MenuItem& item : mainMenu())
        menuBar()->addAction(actionFor(item));
    ui::assignAccelerators(*menuBar());
}

void TZakladniForm::addTools(const std::vector<ToolButton>& buttons) {
    auto* tools = tools_ = new ui::ToolBar(this);
    addToolBar(tools);
    tools->setMovable(false);
    tools->setIconSize(toolIconSize);
    tools->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tools->setStyleSheet("QToolBar { background: palette(base); border: none }"
                         "QToolButton { font-size: 8pt; margin: 0 }");
    for (qsizetype at = 0; at < qsizetype(buttons.size()); ++at) {
        const ToolButton& button = buttons[size_t(at)];
        QAction* action = actionFor(button.command);
        action->setShortcut({}); // the menu has it, and Qt fires neither of two equal shortcuts
        action->setIcon(toolDrawings_->icon(at));
        action->setText(button.label);
        action->setToolTip(button.hint);
        tools->addAction(action);
    }

    auto* pressedByEnter = new PressedByEnter(this);
    for (QAction* action : tools->actions()) {
        QWidget* button = tools->widgetForAction(action);
        button->setAccessibleName(action->text());
        button->setFocusPolicy(Qt::TabFocus);
        button->installEventFilter(pressedByEnter);
    }
    ui::ToolkitFiles::waitForFonts(); // measuring the buttons' texts needs Qt's font database
    fitToItsScreen();
}

void TZakladniForm::fitToItsScreen() {
    fitTo(*screen());
}

/// Where the window as wide as its tool bar would pass the screen's edge, the buttons give way before it does.
void TZakladniForm::fitTo(const QScreen& screen) {
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (!tools_->fitTo(screen.availableGeometry().width() - frame.left() - frame.right())) return;
    layout()->invalidate();
    layout()->activate();
}

/// Built with the window, and named for the user after the login.
void TZakladniForm::addStatus() {
    status_ = new ui::StatusBar(this);
    status_->addPermanentWidget(stayOnTopSwitch());
    setStatusBar(status_);
}

/// A position saved on a monitor that is no longer there would put the window out of reach, and on a screen too narrow
/// for the whole tool bar one near its edge would put the last buttons past it: there the window stays on the screen.
void TZakladniForm::returnToConfiguredPosition() {
    QPoint position = Data->configuration.mainPosition;
    const QScreen* screen = QGuiApplication::screenAt(position + rect().center());
    if (!screen) return;
    fitTo(*screen);
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (tools_->isNarrowed()) {
        const QRect area = screen->availableGeometry();
        const QSize whole = size().grownBy(frame);
        position.rx() = std::max(area.left(), std::min(position.x(), area.x() + area.width() - whole.width()));
        position.ry() = std::max(area.top(), std::min(position.y(), area.y() + area.height() - whole.height()));
    }
    if (!isVisible()) return move(position);
    // move() knows nothing of a title bar that came after the window, and would leave it above the screen.
    windowHandle()->setPosition(position + QPoint(frame.left(), frame.top()));
}
