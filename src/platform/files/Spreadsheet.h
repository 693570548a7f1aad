#pragma once

#include "platform/files/CompoundFile.h"

#include <QHash>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace files {

/// An .xls workbook (BIFF8) of one sheet: a row of titles and the rows under it.
class Spreadsheet {
public:
    explicit Spreadsheet(const QStringList& titles);

    /// Numbers, dates and times become cells of their type. Text stays text, so a code keeps its leading zeros and
    /// "=" starts no formula; a truth value is the text "True" or "False"; an empty value leaves its cell empty.
    /// Throws when the format cannot hold the row.
    void addRow(const QVariantList& values);

    QByteArray bytes() const;

private:
    enum class Style : quint16;

    void addCell(quint16 column, const QVariant& value);
    void addText(quint16 column, const QString& text);
    void addNumber(quint16 column, Style style, double number, qsizetype shownLength);
    QByteArray globals(quint32 sheetOffset) const;
    QByteArray sheet() const;

    LittleEndian cells_;
    int rows_ = 0;
    std::vector<qsizetype> widths_; ///< in characters
    QStringList texts_;             ///< each once; cells refer to them by position
    QHash<QString, quint32> textPositions_;
    quint32 textCells_ = 0;
};

} // namespace files
