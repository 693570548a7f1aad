#pragma once

#include "platform/ui/Guard.h"

#include <QWidget>

class QToolButton;

namespace ui {

/// A pair of small arrow buttons beside a field, which raise or lower what the field holds. What a step does is the
/// window's: the control only says which arrow was pressed. Tab reaches it and Up and Down then press its arrows;
/// Enter, which walks through the fields, passes it by.
class SpinButtons : public QWidget {
public:
    explicit SpinButtons(QWidget* parent);

    SpinButtons& onUp(Action action);
    SpinButtons& onDown(Action action);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void press(const Action& action) const;

    QToolButton* up_;
    QToolButton* down_;
    Action onUp_, onDown_;
};

} // namespace ui
