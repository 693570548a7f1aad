#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QStyle>

namespace ui {
namespace {

constexpr int longestLine = 70;

QLabel* iconLabel(MessageBox::Kind kind) {
    const QStyle& style = *QApplication::style();
    const bool asks = kind == MessageBox::Kind::Question;
    auto* label = new QLabel;
    label->setPixmap(style.standardIcon(asks ? QStyle::SP_MessageBoxQuestion : QStyle::SP_MessageBoxInformation)
                         .pixmap(style.pixelMetric(QStyle::PM_MessageBoxIconSize)));
    return label;
}

QLabel* textLabel(const QString& text) {
    auto* label = new QLabel;
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    const int widest = longestLine * label->fontMetrics().averageCharWidth();
    if (label->sizeHint().width() > widest) {
        label->setWordWrap(true);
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
    button("Ano", [this] { accept(); });
    cancelButton("Ne");
    key(Qt::Key_A, [this] { accept(); });
    key(Qt::Key_N, [this] { reject(); });
}

void ScreenMessenger::show(const QString& message) {
    MessageBox(MessageBox::Kind::Message, message).run();
}

bool ScreenMessenger::ask(const QString& question) {
    return MessageBox(MessageBox::Kind::Question, question).run();
}

} // namespace ui
