#pragma once

#include "core/Period.h"

struct Station;

/// The shop journal's rows of the period summed per document, by the operation of each document's first row, with
/// the taxes at today's rates. Writes its text file and prints through the print dialog, also when it found nothing.
void SestavaH(Station& station, Period period);
