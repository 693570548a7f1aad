/*
 * Builds a row of flat buttons, each tied to a grid by a move and by a test for rows in that
 * direction. A click runs the move; the grid's change callback runs the test and enables or
 * disables the button.
 */
#include "platform/ui/Navigator.h"

#include "platform/ui/Grid.h"

#include <QBoxLayout>
#include <QPointer>
#include <QStyle>
#include <QToolButton>

namespace ui {

Navigator::Navigator(Grid& grid, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins({});
    row->setSpacing(0);

    const auto add = [&](QStyle::StandardPixmap icon, const QString& hint, bool (Grid::*hasRows)() const,
                         const Action& move) {
        auto* button = new QToolButton;
        button->setIcon(style()->standardIcon(icon));
        button->setToolTip(hint);
        // A click leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRaise(true);
        // With the grid as context, the connection ends when the grid is destroyed.
        connect(button, &QToolButton::clicked, &grid, move);
        // The grid holds this callback and may outlive the button; QPointer turns null once the
        // button is deleted.
        grid.onChange([&grid, hasRows, button = QPointer(button)] {
            if (button) button->setEnabled((grid.*hasRows)());
        });
        row->addWidget(button);
        return button;
    };
    add(QStyle::SP_MediaSkipBackward, "První záznam", &Grid::hasRowsBefore, [&grid] { grid.moveToFirst(); });
    add(QStyle::SP_MediaSeekBackward, "Předchozí záznam", &Grid::hasRowsBefore, [&grid] {
        grid.moveBy(-1);
    })->setAutoRepeat(true);
    add(QStyle::SP_MediaSeekForward, "Další záznam", &Grid::hasRowsAfter, [&grid] {
        grid.moveBy(1);
    })->setAutoRepeat(true);
    add(QStyle::SP_MediaSkipForward, "Poslední záznam", &Grid::hasRowsAfter, [&grid] { grid.moveToLast(); });
}

} // namespace ui
