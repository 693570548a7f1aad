#include "platform/ui/Column.h"

#include <QFontMetrics>

namespace ui {
namespace {

constexpr int longestCode = 10;
constexpr int usualProse = 20;
constexpr int longestProse = 36;

QString usualValue(const Column& column) {
    const db::Field& field = *column.field;
    switch (field.type()) {
    case db::Type::Number: return field.pattern().isEmpty() ? "000000" : "000 000,00";
    case db::Type::Integer: return "0000";
    case db::Type::Flag: return "Ano";
    case db::Type::Date: return "00.00.0000";
    case db::Type::Time: return "00:00:00";
    case db::Type::DateTime: return "00.00.0000 00:00:00";
    case db::Type::Text: break;
    }
    if (!column.isProse()) return QString(field.size(), '0');
    const int most = column.isWide ? longestProse : usualProse;
    return QString(field.size() > 0 ? std::min(field.size(), most) : most, 'n');
}

} // namespace

Qt::Alignment Column::alignment() const {
    const bool isNumber = field->type() == db::Type::Number || field->type() == db::Type::Integer;
    return (isNumber ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

int Column::usualWidth(const QFontMetrics& metrics) const {
    return std::max(metrics.horizontalAdvance(title), metrics.horizontalAdvance(usualValue(*this)));
}

bool Column::isProse() const {
    return field->type() == db::Type::Text && (field->size() > longestCode || field->size() == db::Text::unlimited);
}

Column wide(Column column) {
    column.isWide = true;
    return column;
}

Column titled(Column column, const QString& title) {
    column.title = title;
    return column;
}

} // namespace ui
