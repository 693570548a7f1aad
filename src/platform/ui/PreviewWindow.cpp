/*
 * Wraps a page view in a window with commands to print and save, and a bar of buttons to turn
 * pages and zoom. Each of those buttons shares its action with a key. The page view reports its
 * changes through onChange, and showPosition then rewrites both labels. Printing and saving record
 * their success in one flag, which the caller reads after the window has run.
 */
#include "platform/ui/PreviewWindow.h"

#include "platform/files/Paths.h"
#include "platform/print/Formats.h"
#include "platform/system/Machine.h"
#include "platform/ui/PageView.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QToolButton>

namespace ui {
namespace {

/// Wide enough for `longest`, so that the buttons beside it stay under the mouse.
QLabel* steadyLabel(const QString& longest) {
    auto* label = new QLabel;
    label->setAlignment(Qt::AlignCenter);
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(longest + "  "));
    return label;
}

QString pageText(int page, int count) {
    return QString("Strana %1 z %2").arg(page).arg(count);
}

} // namespace

// `pages_` is declared before the labels, so it is already built when pageCount() is asked for the
// width. `document` is kept by reference and must outlive the window.
PreviewWindow::PreviewWindow(QWidget* owner, const print::Document& document, const print::Destination& destination)
    : Window(owner, "Náhled před tiskem"), document_(document), destination_(destination),
      pages_(new PageView(this, document)), pageLabel_(steadyLabel(pageText(pages_->pageCount(), pages_->pageCount()))),
      zoomLabel_(steadyLabel("000 %")) {
    // Cleared in the window's own copy; the caller's destination keeps its flag.
    destination_.preview = false;
    body().addWidget(pages_, 1);
    command("F8 Tisk", Qt::Key_F8, [this] { print(); });
    command("F2 Uložit", Qt::Key_F2, [this] { save(); });
    addNavigation();
    cancelButton("Konec");
    onEnter(*pages_, [] {}); // one Enter too many in the dialog before must not lead to closing the preview
    focus(*pages_);
    pages_->onChange([this] { showPosition(); });
    showPosition();
}

void PreviewWindow::addNavigation() {
    const auto add = [this](const QString& sign, const QString& tip, Qt::Key key, const Action& action) {
        auto* button = new QToolButton;
        button->setText(sign);
        button->setToolTip(tip);
        // A click must not take the focus from the pages.
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QToolButton::clicked, this, guard(action));
        addToBar(button);
        this->key(key, action);
    };
    add("«", "První strana (Home)", Qt::Key_Home, [this] { pages_->showPage(0); });
    // Pages count from 0, so this passes -1 on the first page; the limits are left to showPage.
    add("‹", "Předchozí strana (PgUp)", Qt::Key_PageUp, [this] { pages_->showPage(pages_->page() - 1); });
    addToBar(pageLabel_);
    add("›", "Další strana (PgDn)", Qt::Key_PageDown, [this] { pages_->showPage(pages_->page() + 1); });
    add("»", "Poslední strana (End)", Qt::Key_End, [this] { pages_->showPage(pages_->pageCount() - 1); });
    add("−", "Zmenšit (-)", Qt::Key_Minus, [this] { pages_->zoomBy(-1); });
    addToBar(zoomLabel_);
    add("+", "Zvětšit (+)", Qt::Key_Plus, [this] { pages_->zoomBy(1); });
}

/// Some keyboards need Shift for "+".
bool PreviewWindow::keyPressed(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Plus) return false;
    pages_->zoomBy(1);
    return true;
}

void PreviewWindow::showPosition() {
    pageLabel_->setText(pageText(pages_->page() + 1, pages_->pageCount()));
    zoomLabel_->setText(QString("%1 %").arg(pages_->zoom()));
}

void PreviewWindow::print() {
    // deliver stands first because `||` would otherwise skip it once the flag is set, and a second
    // printing would do nothing. A later failure does not clear an earlier success.
    isDelivered_ = print::deliver(document_, destination_) || isDelivered_;
}

void PreviewWindow::save() {
    const QString offered = files::path(sys::GetPersonalFolder(), "Sestava");
    if (const auto path = files::chooseFileToSave({"Uložit sestavu", offered, print::fileTypes()})) {
        print::save(document_, *path);
        // Not reached when the user cancels the choice or when saving throws.
        isDelivered_ = true;
    }
}

} // namespace ui
