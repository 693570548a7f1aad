#pragma once

// The firm's own ways of rounding amounts. The ordinary ones are text::roundHalfAway and text::roundHalfEven.

/// Up to the next tenth, toward plus infinity; an excess of up to 0.0005 is forgiven.
double RoundUp01(double amount);

/// Up to the next whole unit, toward plus infinity; an excess of up to 0.005 is forgiven.
double RoundUp1(double amount);

/// To the nearest half, quarters away from zero.
double Round05(double amount);
