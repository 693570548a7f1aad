#pragma once

// The form of the listings of what is out on rent: a small page with its title, and a shaded table that tells at the
// foot of a page that it goes on.

#include "reports/ColumnList.h"
#include "reports/Layout.h"

#include <vector>

/// Opens the page and prints its title.
void beginListing(Sheet& sheet, const QString& title);

/// The table of a listing.
ColumnList listing(Sheet& sheet, std::vector<ListColumn> columns);
