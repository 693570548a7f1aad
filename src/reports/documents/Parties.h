#pragma once

#include "core/tables/DocumentHeader.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"

/// The rows of the firm, the customer and the branch that a document names.
struct Parties {
    explicit Parties(const CustomerHeader& header);

    /// Whether the customer and its branch exist. Else it says which is missing, and the document is left empty.
    bool areKnown();

    Vlastnik owner;
    Odberatele customer;
    OdbPob branch;
};
