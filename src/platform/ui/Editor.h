#pragma once

#include "platform/ui/Form.h"
#include "platform/ui/Window.h"

namespace db {
class Table;
}

namespace ui {

/// The buttons of an editor. The confirming one stands before the cancelling one, on the screen and in the tab order.
struct Buttons {
    QString confirm = "Zapiš";
    QString cancel = "Storno";
    /// Only for an editor that starts what cannot be undone: see Window::cancelFirst().
    bool cancelFirst = false;
};

/// A window of fields that ends with "Zapiš" or "Storno". It only binds the fields: run() leaves posting to the
/// caller, and runOn() does it.
class Editor : public Window {
public:
    Editor(QWidget* owner, const QString& title, const Buttons& buttons = {});

    /// Runs the window on the table's new row, or else on its current row, which it locks against other stations.
    /// "Zapiš" posts; if that fails, the window stays open with all that was typed. Any other end cancels.
    bool runOn(db::Table& table);

    QPushButton& confirmButton() const { return *confirmButton_; }
    QPushButton& cancellingButton() const { return *cancellingButton_; }

protected:
    /// Tab or Enter in `last` goes on to `next`, on another page.
    void continues(Edit& last, Edit& next);

    /// "Zapiš", once every field is stored. False, or an exception, keeps the window open.
    virtual bool confirm() { return true; }

private:
    QPushButton* confirmButton_;
    QPushButton* cancellingButton_ = nullptr;
    db::Table* posted_ = nullptr;
};

} // namespace ui
