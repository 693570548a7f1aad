/*
 * Runs actions behind a catch for std::exception; guard puts off the same call until the wrapped
 * action is invoked.
 */
#include "platform/ui/Guard.h"

#include "platform/system/Messages.h"
#include "platform/text/Error.h"
#include "platform/ui/Desk.h"

namespace ui {

bool guarded(const Action& action) {
    const Desk::Busy busy;
    QString failure;
    try {
        // An empty action counts as a success.
        if (action) action();
        return true;
    } catch (const std::exception& error) {
        failure = messageOf(error);
    }
    sys::showMessage(failure);
    return false;
}

Action guard(Action action) {
    return [action = std::move(action)] { guarded(action); };
}

} // namespace ui
