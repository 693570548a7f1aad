#pragma once

#include "core/Period.h"

#include <QString>

#include <optional>

struct Station;

/// For each owned card, perhaps of one group only: its stock, what the stock cost, what it earned in the period and
/// the two divided. Writes its files and goes to the print dialog.
void SesRentSkladu(Station& station, const Period& period, const std::optional<QString>& group, bool toSpreadsheet);
