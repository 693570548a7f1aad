#include "platform/ui/ColourDialogs.h"

#include "platform/ui/Desk.h"

#include <QColorDialog>

namespace ui {

std::optional<QColor> ScreenColourDialogs::choose(const QColor& initial) {
    QColorDialog dialog(initial, Desk::instance().front());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.selectedColor()) : std::nullopt;
}

} // namespace ui
