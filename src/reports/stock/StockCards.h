#pragma once

// The movements of one item card over a period, with the balance before it and after each movement.

#include "core/Period.h"

#include <QString>

struct Station;

/// What the rental store owned of the card and its value, row by row of its journal in posting order, with the kind of
/// each document and its partner. Through the print dialog; a card without any journal row is told so.
void SestavaK(Station& station, const QString& card, Period period);

/// What of the card was out on rent, movement by movement. Through the print dialog; a card that never moved is told
/// so.
void SestavaK2(Station& station, const QString& card, Period period);
