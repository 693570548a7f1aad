/*
 * Shows messages and asks questions through the calling thread's current Messenger, or keeps
 * messages in a list of that thread's own while a hold is alive.
 */
#include "platform/system/Messages.h"

#include <QStringList>

#include <stdexcept>

namespace sys {
namespace {

thread_local int holds = 0;
thread_local QStringList heldMessages;

} // namespace

void showMessage(const QString& message) {
    if (holds > 0)
        heldMessages << message;
    else if (Messenger* messenger = Messenger::current())
        messenger->show(message);
}

bool ask(const QString& question) {
    if (holds > 0) throw std::logic_error("a question was asked inside a transaction");
    return Messenger::current() && Messenger::current()->ask(question);
}

MessageHold::MessageHold() {
    ++holds;
}

MessageHold::~MessageHold() {
    if (--holds > 0) return;
    // The list is emptied before the first box opens, so a message that is held back meanwhile
    // cannot disturb this loop.
    for (const QString& message : std::exchange(heldMessages, {}))
        showMessage(message);
}

bool MessageHold::isActive() {
    return holds > 0;
}

} // namespace sys
