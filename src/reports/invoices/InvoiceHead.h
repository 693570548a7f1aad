#pragma once

// The boxes at the head of an invoice: the supplier, the recipient with the customer, and the dates with the forms and
// references. Each invoice gives them its own widths, labels and lines.

#include "reports/Layout.h"

#include <vector>

struct Odberatele;
struct Parties;
struct Vlastnik;

struct SupplierHead {
    QString numberLabel; ///< beside the invoice's number
    QString number;
    double firstNameWidth = 7.3; ///< of the first line's first stop
    /// Otherwise the box names neither the bank nor the constant symbol.
    bool isTaxDocument = true;
};

/// The owner, with the number of the invoice and the firm's bank.
void printSupplierBox(Sheet& sheet, const Vlastnik& owner, const SupplierHead& box);

/// The receiving branch on the left and the customer on the right, whose address goes on in the dates box.
void printRecipientBox(Sheet& sheet, const Parties& parties);

/// A line of the dates box: a label and its value on the left, and a reference with its label on the right. On the
/// first two lines the right half holds the customer's street and town instead.
struct DatesLine {
    QString label;
    print::Cell value;
    QString referenceLabel = {};
    print::Cell reference = {};
};

/// The last line closes the box.
void printDatesBox(Sheet& sheet, const Odberatele& customer, const std::vector<DatesLine>& lines);
