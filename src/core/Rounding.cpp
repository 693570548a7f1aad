/*
 * Rounds amounts upward with a small tolerance, to halves, or as a tax document prints them, all
 * by way of text::roundHalfAway.
 */
#include "core/Rounding.h"

#include "platform/text/Numbers.h"

#include <cmath>

namespace {

double roundUp(double amount, int decimals, double tolerance) {
    const double nearest = text::roundHalfAway(amount, decimals);
    // For RoundUp1, 12.004 stays 12, as the excess is within 0.005; 12.3 also has 12 as its
    // nearest, but goes on to 13.
    if (nearest - amount >= -tolerance) return nearest;
    return text::roundHalfAway(nearest + std::pow(10, -decimals), decimals);
}

/// As the documents print an amount.
double printed(double amount) {
    return text::roundHalfAway(amount, 2);
}

} // namespace

double RoundUp01(double amount) {
    return roundUp(amount, 1, 0.0005);
}

double RoundUp1(double amount) {
    return roundUp(amount, 0, 0.005);
}

double Round05(double amount) {
    return text::roundHalfAway(amount * 2) / 2;
}

double TaxTotals::printedRounding() const {
    return printed(printed(due) - printed(base) - printed(reducedTax) - printed(highTax) + printed(deduction));
}
