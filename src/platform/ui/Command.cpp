#include "platform/ui/Command.h"

#include <QAction>
#include <QPushButton>

namespace ui {

Command& Command::onlyIf(Condition condition) {
    conditions_.push_back(std::move(condition));
    return *this;
}

Command& Command::reachedByTab() {
    if (button_) button_->setFocusPolicy(Qt::TabFocus);
    return *this;
}

bool Command::isAllowed() const {
    return action_ && std::ranges::all_of(conditions_, [](const Condition& holds) { return holds(); });
}

void Command::showState() const {
    if (!button_ && menuItems_.empty()) return;
    const bool allowed = isAllowed();
    if (button_) button_->setEnabled(allowed);
    for (QAction* item : menuItems_)
        item->setEnabled(allowed);
}

} // namespace ui
