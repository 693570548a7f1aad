#pragma once

#include "core/Period.h"

#include <QString>

struct Station;

/// Every branch that held the card, with its movements of the period, the pieces out between them and their rent,
/// at the customer's price list and discount. The day of issue is free and the day of return charged, in every
/// installation. Previews nothing when the card was never lent.
void SestRentPol(Station& station, const QString& card, const Period& period);
