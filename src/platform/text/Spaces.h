#pragma once

#include <QString>

namespace text {

/// That many blanks; none for a count below 1.
inline QString Spaces(qsizetype count) {
    return QString(qMax(count, 0), ' ');
}

} // namespace text
