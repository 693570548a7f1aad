#pragma once

#include "reports/Report.h"

struct NabHlav;
struct Station;

/// The printed offer of the header that it is given, even while that is in edit, with the lines, phase names and
/// notes of its number; one without a number prints no lines. The arguments must outlive the printout.
Printout offerDocument(const Station& station, const NabHlav& offer);
