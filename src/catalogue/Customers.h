#pragma once

// A customer is made together with its first branch, and counts its branches itself, so a code is never given twice.

#include <QString>

struct OdbPob;
struct Odberatele;

/// In the discount tables, the branch that stands for the whole customer.
inline constexpr auto wholeCustomer = "000";

/// Starts a new customer with the firm's usual terms. It has no code until it is stored.
void appendCustomer(Odberatele& customer);
/// Numbers and posts the new customer and its branch "001", all or nothing.
void storeNewCustomer(Odberatele& customer);
/// Posts the customer, marked with the shop that corrected it.
void storeCorrectedCustomer(Odberatele& customer);

/// Starts a new branch with the customer's terms. Throws when there is no such customer.
void appendBranch(OdbPob& branch, const QString& customerCode);
/// Gives the new branch its customer's next code and posts it, all or nothing.
void storeNewBranch(OdbPob& branch);
/// Posts the branch, marked with the shop that corrected it and the day.
void storeCorrectedBranch(OdbPob& branch);

/// Deletes the cursor's branch. Throws while the rental state, a movement, a document or a repair shop names it.
void deleteBranch(OdbPob& branch);
