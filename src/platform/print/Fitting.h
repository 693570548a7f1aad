#pragma once

#include "platform/print/Document.h"
#include "platform/print/Stops.h"

#include <vector>

namespace print {

/// A text of a page, and the stop that placed it.
struct FilledStop {
    size_t text; ///< its index
    Stop stop;
};

/// A text may run on over empty cells of its row. One that would run into another text, or across a border of the
/// row's `stops`, is set in smaller type instead, so that both can be read and nothing is cut off.
void fitRow(Page& page, const std::vector<FilledStop>& row, const std::vector<Stop>& stops);

} // namespace print
