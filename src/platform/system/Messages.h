#pragma once

#include "platform/system/Replaceable.h"

#include <QString>

namespace sys {

/// Where messages and questions go. Without one, messages are dropped and every answer is no.
class Messenger : public Replaceable<Messenger> {
public:
    virtual void show(const QString& message) = 0;
    virtual bool ask(const QString& question) = 0;
};

/// A modal box with one button. Under a MessageHold it waits until the hold ends.
void showMessage(const QString& message);

/// A modal yes-or-no question. It cannot wait, so asking under a MessageHold is a mistake and throws.
bool ask(const QString& question);

/// Keeps messages back until the outermost hold ends. Every transaction is one: a box that nobody answers must not
/// leave the other stations waiting for locks.
class MessageHold {
public:
    MessageHold();
    MessageHold(const MessageHold&) = delete;
    ~MessageHold();

    static bool isActive();
};

} // namespace sys
