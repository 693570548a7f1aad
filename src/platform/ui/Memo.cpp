#include "platform/ui/Memo.h"

#include "platform/ui/Metrics.h"

#include <QApplication>
#include <QMimeData>

namespace ui {

Memo::Memo(QWidget* parent, int columns, int rows) : QPlainTextEdit(parent), columns_(columns), rows_(rows) {
    setTabChangesFocus(true);
}

Memo& Memo::limit(int characters) {
    limit_ = characters;
    return *this;
}

QStringList Memo::lines() const {
    QStringList lines = toPlainText().split('\n');
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void Memo::setLines(const QStringList& lines) {
    setPlainText(lines.join('\n') + (!lines.isEmpty() && lines.last().isEmpty() ? "\n" : ""));
}

QSize Memo::sizeHint() const {
    return {fieldWidth(*this, columns_), fontMetrics().lineSpacing() * (rows_ + 1)};
}

qsizetype Memo::room() const {
    return std::max<qsizetype>(0, limit_ - toPlainText().size() + textCursor().selectedText().size());
}

void Memo::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool isCharacter = !event->text().isEmpty() && event->text().front().isPrint();
    if ((isEnter || isCharacter) && room() == 0)
        QApplication::beep();
    else
        QPlainTextEdit::keyPressEvent(event);
}

// Letters composed by the window system come this way.
void Memo::inputMethodEvent(QInputMethodEvent* event) {
    if (event->commitString().size() <= room()) QPlainTextEdit::inputMethodEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source) {
    insertPlainText(source->text().left(room()));
}

} // namespace ui
