#pragma once

#include "core/Period.h"

struct Station;

/// What each customer's branch took on the contracts and gave back on the returns issued in the period, in whole
/// pieces. Writes its text file and, when asked, its spreadsheet, and previews, also when it found nothing.
void SesPohybuSkl(Station& station, Period period, bool toSpreadsheet);
