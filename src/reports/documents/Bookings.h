#pragma once

// Each prints the header that it is given, even while that is in edit, with the lines of its number and its kind in
// their order; a header without a number prints no lines. The arguments must outlive the printout.

#include "reports/Report.h"

struct PujcBloHlav;
struct PujcVadyHlav;
struct Station;

Printout reservationDocument(const Station& station, const PujcBloHlav& reservation);
Printout damageProtocol(const Station& station, const PujcVadyHlav& protocol);
