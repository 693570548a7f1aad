#pragma once

// The firm's own ways of rounding amounts, and the rounding that a tax document prints. The ordinary ones are
// text::roundHalfAway and text::roundHalfEven.

/// Up to the next tenth, toward plus infinity; an excess of up to 0.0005 is forgiven.
double RoundUp01(double amount);

/// Up to the next whole unit, toward plus infinity; an excess of up to 0.005 is forgiven.
double RoundUp1(double amount);

/// To the nearest half, quarters away from zero.
double Round05(double amount);

/// The figures of the box of totals at the foot of a tax document, as they are kept.
struct TaxTotals {
    double base = 0; ///< without VAT
    double reducedTax = 0;
    double highTax = 0;
    double deduction = 0; ///< what the amount due subtracts besides, such as a discount or a deposit
    double due = 0;

    /// "Haléřové vyrovnání" as printed: the amount due less the base and the taxes, plus the deduction, each as
    /// printed, to the hundredth with halves away from zero. So the printed figures add up, where the exact difference
    /// would print a hundredth off beside a tax with a third decimal.
    double printedRounding() const;
};
