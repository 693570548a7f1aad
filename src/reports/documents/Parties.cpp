/*
 * Narrows customer and branch to the header's keys on construction; areKnown then moves to the
 * first row of each, so call it before reading their fields.
 */
#include "reports/documents/Parties.h"

#include "platform/system/Messages.h"

Parties::Parties(const CustomerHeader& header)
    : owner(header.database()), customer(header.database()), branch(header.database()) {
    customer.setRange(customer.KOD, header.HLA_ODB);
    branch.setRange(branch.KOD, header.HLA_ODB, header.HLA_ODP);
}

bool Parties::areKnown() {
    if (!customer.first()) {
        sys::showMessage("Nelzeleny údaje o plátci");
        return false;
    }
    if (!branch.first()) {
        sys::showMessage("Nelzeleny údaje o odběrateli");
        return false;
    }
    return true;
}
