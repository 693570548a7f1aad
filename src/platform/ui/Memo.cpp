/*
 * Keeps an editor within one limit for the whole text and another for each line. Typing, composed
 * input and pasting each come through their own handler, which measures the room left and counts
 * the selection as free, since new text replaces it. Text that the program sets is not measured.
 */
#include "platform/ui/Memo.h"

#include "platform/ui/Metrics.h"

#include <QApplication>
#include <QMimeData>
#include <QTextBlock>

namespace ui {

Memo::Memo(QWidget* parent, int columns, int rows) : QPlainTextEdit(parent), columns_(columns), rows_(rows) {
    setTabChangesFocus(true);
}

Memo& Memo::limit(int characters) {
    limit_ = characters;
    return *this;
}

Memo& Memo::limitLines(int characters) {
    lineLimit_ = characters;
    return *this;
}

QStringList Memo::lines() const {
    QStringList lines = toPlainText().split('\n');
    // Splitting an empty text still gives one empty string, so last() exists, and the result is
    // then an empty list.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

void Memo::setLines(const QStringList& lines) {
    // lines() drops one closing break, so an empty last line needs a break of its own: {"a", ""}
    // is stored as "a\n\n" and read back unchanged.
    setPlainText(lines.join('\n') + (!lines.isEmpty() && lines.last().isEmpty() ? "\n" : ""));
}

QSize Memo::sizeHint() const {
    return {fieldWidth(*this, columns_), fontMetrics().lineSpacing() * (rows_ + 1)};
}

qsizetype Memo::room() const {
    return std::max<qsizetype>(0, limit_ - toPlainText().size() + textCursor().selectedText().size());
}

std::pair<qsizetype, qsizetype> Memo::aroundSelection() const {
    const QTextCursor cursor = textCursor();
    const QTextBlock first = document()->findBlock(cursor.selectionStart());
    const QTextBlock last = document()->findBlock(cursor.selectionEnd());
    const qsizetype before = cursor.selectionStart() - first.position();
    // The length of a block counts its closing break, hence the 1 taken off.
    const qsizetype after = last.position() + last.length() - 1 - cursor.selectionEnd();
    return {before, after};
}

qsizetype Memo::roomInLine() const {
    const auto [before, after] = aroundSelection();
    return std::max<qsizetype>(0, lineLimit_ - before - after);
}

void Memo::keyPressEvent(QKeyEvent* event) {
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    const bool isCharacter = !event->text().isEmpty() && event->text().front().isPrint();
    // Enter only splits the line, so a full line does not hold it back. Backspace and the arrows
    // are neither case and pass.
    if (((isEnter || isCharacter) && room() == 0) || (isCharacter && roomInLine() == 0))
        QApplication::beep();
    else
        QPlainTextEdit::keyPressEvent(event);
}

// Letters composed by the window system come this way.
void Memo::inputMethodEvent(QInputMethodEvent* event) {
    // A text that does not fit is dropped whole. An unfinished composition commits nothing, so it
    // passes even when no room is left.
    if (event->commitString().size() <= std::min(room(), roomInLine())) QPlainTextEdit::inputMethodEvent(event);
}

void Memo::insertFromMimeData(const QMimeData* source) {
    QStringList lines = source->text().split('\n');
    const auto [before, after] = aroundSelection();
    for (qsizetype line = 0; line < lines.size(); ++line) {
        // The first pasted line joins the text before the selection, and the last joins the text
        // after it. With a line limit of 10, 4 characters before and 3 after, a single pasted line
        // keeps 3.
        const qsizetype taken = (line == 0 ? before : 0) + (line == lines.size() - 1 ? after : 0);
        lines[line].truncate(std::max<qsizetype>(0, lineLimit_ - taken));
    }
    insertPlainText(lines.join('\n').left(room()));
}

} // namespace ui
