#pragma once

#include "platform/db/Field.h"

#include <vector>

class QFontMetrics;

namespace ui {

/// One column of a grid. A bare field makes one: `{item.SOR_KAV, wide(item.SOR_NAC), titled(item.SOR_VOL, "Volné")}`.
struct Column {
    Column(const db::Field& field) : field(&field), title(field.title()) {}

    Qt::Alignment alignment() const;
    /// Room for the title and for a usual value of the field.
    int usualWidth(const QFontMetrics& metrics) const;
    /// A name or a note may end in "…". Numbers, dates and codes are always shown whole.
    bool isProse() const;

    const db::Field* field;
    QString title;
    bool isWide = false;
};

using Columns = std::vector<Column>;

/// The column starts wider and takes the width that the others leave.
Column wide(Column column);
Column titled(Column column, const QString& title);

} // namespace ui
