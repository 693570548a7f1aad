#pragma once

#include "core/Period.h"

struct Station;

/// What each customer's branch took on the contracts and gave back on the returns issued in the period, in whole
/// pieces. Writes its text file and, when asked, its spreadsheet, and previews, also when it found nothing.
void SesPohybuSkl(Station& station, Period period, bool toSpreadsheet);

/// The pieces and their value at stock prices issued of each card on the issue slips of the period whose type is
/// `type`, compared exactly. Writes its text file and, when asked, its spreadsheet, and previews, also when it found
/// nothing.
void SesPohybuVyd(Station& station, Period period, const QString& type, bool toSpreadsheet);
