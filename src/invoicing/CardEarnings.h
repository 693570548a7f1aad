#pragma once

#include "invoicing/Rent.h"

struct Station;

/// What a card earned in the period at all the branches that held it, for judging whether it pays to own it.
///
/// This is an estimate, not a sum of invoices: it goes by each customer's rent price list and discount, never by a
/// branch's, and a discount on the card or its group replaces the customer's. Handling is not counted, and a branch
/// that returned more than it took lowers the result. A branch that does not exist is named in a message.
double NajemZaKartu(Station& station, const QString& card, Period period);
