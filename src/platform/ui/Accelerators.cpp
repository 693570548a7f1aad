/*
 * Marks one letter in each title of a menu bar, from the first title to the last; a title whose
 * characters are all taken gets no mark.
 */
#include "platform/ui/Accelerators.h"

#include <QMenuBar>

#include <algorithm>

namespace ui {

void assignAccelerators(QMenuBar& bar) {
    QString taken;
    const auto isFree = [&taken](QChar letter) { return !taken.contains(letter, Qt::CaseInsensitive); };
    for (QAction* title : bar.actions()) {
        // Old marks go first, so a repeated call does not pile them up.
        QString caption = title->text().remove('&');
        if (const auto letter = std::ranges::find_if(caption, isFree); letter != caption.end()) {
            taken += *letter;
            caption.insert(letter - caption.begin(), '&');
        }
        title->setText(caption);
    }
}

} // namespace ui
