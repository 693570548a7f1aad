#include "platform/ui/Completion.h"

#include "platform/text/Dates.h"

#include <QRegularExpression>

#include <optional>

namespace ui {
namespace {

/// `reference` is a whole date or time, in three parts joined by the separator.
std::optional<QString> completed(QString typed, const QString& reference, QChar separator) {
    static const QRegularExpression anySeparator(R"([*+,\-./:?])");
    static const QRegularExpression foreignCharacter("[^0-9 .:]");
    constexpr int shortForm = 6;

    typed.truncate(reference.size());
    const qsizetype first = typed.indexOf(anySeparator);
    const qsizetype second = first < 0 ? -1 : typed.indexOf(anySeparator, first + 1);
    if (first == 0) return reference;
    if (first < 0 && typed.size() == shortForm) return typed.insert(4, separator).insert(2, separator);
    if ((first < 0 && typed.size() > 2) || (first > 0 && second == first + 1)) return {};

    for (const qsizetype position : {first, second})
        if (position >= 0) typed[position] = separator;
    if (typed.contains(foreignCharacter)) return {};

    const int separators = (first >= 0) + (second >= 0);
    if (std::max(first, second) == typed.size() - 1) return typed + reference.section(separator, separators);
    return separators == 2 ? typed : typed + separator + reference.section(separator, separators + 1);
}

bool complete(QString& text, const QString& reference, QChar separator) {
    if (text.trimmed().isEmpty()) return true;
    const std::optional<QString> whole = completed(text.trimmed(), reference, separator);
    text = whole.value_or("");
    return whole.has_value();
}

} // namespace

bool CompleteDateText(QString& text, QDate reference) {
    return complete(text, text::date(reference), '.');
}

bool CompleteTimeText(QString& text, QTime reference) {
    return complete(text, text::time(reference), ':');
}

} // namespace ui
