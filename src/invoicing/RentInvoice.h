#pragma once

// A rent invoice stores no lines. It keeps its totals and the day prices they were computed with; the lines are worked
// out again from the rental history whenever they are printed.

#include "invoicing/BranchRent.h"

struct FakNajem;
struct FakNajemInt;
struct RentInvoiceHeader;

/// Gives a header that has just been appended its first values: every date is today, and it is paid by transfer.
void presetRentInvoice(RentInvoiceHeader& invoice);

/// Computes the external or internal invoice that is in edit at today's prices and discounts, and posts it with its
/// totals and its day prices. A new one takes its number. An invoice with nothing to bill is stored like any other.
///
/// All of it is one transaction: after an Error nothing is stored and the header is as the user typed it.
void FakturaNajem(Station& station, RentInvoiceHeader& invoice);

/// What the current invoice prints: today's history at the prices it was last computed with. A card that has come to
/// the branch since then takes today's price, and keeps it. Nothing when the customer or the branch does not exist.
std::optional<BranchRent> rentBreakdown(Station& station, const RentInvoiceHeader& invoice);

/// The invoice's discount is on top of those of the cards. One installation gives none on handling.
double afterInvoiceDiscount(const Configuration& configuration, const BranchRent& rent, double percent);

/// The total that an internal invoice shows: its base, rounded up to whole crowns. Stores the difference as the
/// invoice's rounding; the total that accounting books stays as it was computed.
double roundUpTotal(FakNajemInt& invoice);
