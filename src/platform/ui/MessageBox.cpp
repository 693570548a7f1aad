/*
 * Builds a box from an icon, a text and the buttons that its kind calls for. An answer button and
 * its letter key share one action, which stores the answer before it closes the box; a box closed
 * in another way leaves the answer empty. The functions at the end run such a box and hand back
 * either its result or the stored answer.
 */
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>

namespace ui {
namespace {

// In characters of average width; a wider text is wrapped.
constexpr int longestLine = 70;

/// A letter in a disc, sharp at any scale.
QLabel* iconLabel(MessageBox::Kind kind) {
    auto* label = new QLabel(kind == MessageBox::Kind::Message ? "i" : "?");
    const int radius = label->fontMetrics().height();
    // The side is twice the radius, so the rounded corners meet and make a circle.
    label->setFixedSize(2 * radius, 2 * radius);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QString("background: palette(highlight); color: palette(highlighted-text);"
                                 "border-radius: %1px; font-size: %2px; font-weight: bold")
                             .arg(radius)
                             .arg(radius * 4 / 3));
    return label;
}

QLabel* textLabel(const QString& text) {
    auto* label = new QLabel;
    // Set before the text, so that angle brackets in a message appear as they are and are not
    // taken for markup.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    const int widest = longestLine * label->fontMetrics().averageCharWidth();
    if (label->sizeHint().width() > widest) {
        label->setWordWrap(true);
        // A wrapping label may ask for a narrower and taller shape; the minimum holds it at full
        // line width.
        label->setMinimumWidth(widest);
    }
    return label;
}

} // namespace

MessageBox::MessageBox(Kind kind, const QString& text)
    : Window(nullptr, QApplication::applicationName()), kind_(kind), text_(text) {
    auto* row = new QHBoxLayout;
    row->setSpacing(fontMetrics().height());
    row->addWidget(iconLabel(kind));
    row->addWidget(textLabel(text), 1);
    body().addLayout(row);

    if (kind == Kind::Message) {
        cancelButton("OK");
        return;
    }
    offer("Ano", Qt::Key_A, true);
    offer("Ne", Qt::Key_N, false);
    if (kind == Kind::QuestionOrCancel) cancelButton("Storno");
}

void MessageBox::offer(const QString& caption, Qt::Key letter, bool answer) {
    const Action choose = [this, answer] {
        answer_ = answer;
        // "Ne" gives Rejected, so a caller that must tell it from a cancel reads answer_.
        done(answer ? Accepted : Rejected);
    };
    button(caption, choose);
    key(letter, choose);
}

std::optional<bool> askOrCancel(const QString& question) {
    MessageBox box(MessageBox::Kind::QuestionOrCancel, question);
    box.run();
    // The result of run() has two values, too few for three outcomes.
    return box.answer();
}

void ScreenMessenger::show(const QString& message) {
    MessageBox(MessageBox::Kind::Message, message).run();
}

bool ScreenMessenger::ask(const QString& question) {
    return MessageBox(MessageBox::Kind::Question, question).run();
}

} // namespace ui
