#pragma once

#include "platform/system/Messages.h"
#include "platform/ui/Window.h"

namespace ui {

/// A message with "OK", or a question with "Ano" and "Ne". Use it through sys::showMessage and sys::ask.
class MessageBox : public Window {
public:
    enum class Kind { Message, Question, QuestionOrCancel };

    MessageBox(Kind kind, const QString& text);

    Kind kind() const { return kind_; }
    QString text() const { return text_; }
    /// Nothing when it was cancelled.
    std::optional<bool> answer() const { return answer_; }

private:
    void offer(const QString& caption, Qt::Key letter, bool answer);

    Kind kind_;
    QString text_;
    std::optional<bool> answer_;
};

/// A question with "Ano", "Ne" and "Storno", which gives nothing.
std::optional<bool> askOrCancel(const QString& question);

/// While it lives, messages and questions appear on the screen.
class ScreenMessenger : public sys::Messenger {
public:
    void show(const QString& message) override;
    bool ask(const QString& question) override;
};

} // namespace ui
