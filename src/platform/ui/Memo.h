#pragma once

#include <QPlainTextEdit>

namespace ui {

/// Several lines of free text. Enter starts a new line here, and Tab moves on.
class Memo : public QPlainTextEdit {
public:
    /// The size is the one it asks for, in characters and lines.
    Memo(QWidget* parent, int columns, int rows);

    /// What the user enters beyond so many characters, line breaks included, is dropped.
    Memo& limit(int characters);
    /// Likewise for each line: a line stops at so many characters, and a pasted line is cut to fit.
    Memo& limitLines(int characters);

    /// A closing line break ends the last line; it does not start another.
    QStringList lines() const;
    /// Leaves the cursor at the start.
    void setLines(const QStringList& lines);

    QSize sizeHint() const override;

private:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;
    qsizetype room() const;
    /// The characters that stay in the line where the selection, or the cursor, is: those before it in its first line
    /// and those after it in its last.
    std::pair<qsizetype, qsizetype> aroundSelection() const;
    /// What that line still takes in place of the selection.
    qsizetype roomInLine() const;

    int columns_;
    int rows_;
    int limit_ = std::numeric_limits<int>::max();
    int lineLimit_ = std::numeric_limits<int>::max();
};

} // namespace ui
