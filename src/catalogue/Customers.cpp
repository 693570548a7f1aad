/*
 * Starts, stores, corrects and deletes customers and their branches. The append functions only
 * fill a cursor with default terms; the store functions post it, and those for new records also
 * assign the codes. New branch codes come from a counter in the customer's row, so both rows are
 * written in one transaction. A branch is deleted only after the tables that refer to branches
 * have been searched for it.
 */
#include "catalogue/Customers.h"

#include "core/NumberSeries.h"
#include "core/tables/Bookings.h"
#include "core/tables/Firm.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/system/Clock.h"
#include "platform/text/Strings.h"

namespace {

Error noSuchCustomer(const QString& code) {
    return Error("Odběratel " + code + " neexistuje.");
}

/// Raises the counter of the customer, which is in edit, and posts the branch under the new code.
void postAsNextBranch(OdbPob& branch, Odberatele& customer) {
    // A counter of 1 becomes 2 and, in a field three characters wide, gives the code "002".
    customer.EXT_CIS += 1;
    const QString code = text::zeroPadded(customer.EXT_CIS, branch.POS_KOD.size());
    // The padding does not shorten a number that is too long: with three characters 999 is the
    // last code, and 1000 throws before either row is posted.
    if (code.size() > branch.POS_KOD.size()) throw Error("Odběratel již vyčerpal všechna čísla poboček.");
    branch.POS_HLA = customer.EXT_KOD;
    branch.POS_KOD = code;
    branch.POS_POC = sys::today();
    branch.post();
    customer.post();
}

// Both codes must match in the same row, for a branch code such as "001" recurs from customer to
// customer.
bool names(const OdbPob& branch, const db::Field& customerCode, const db::Field& branchCode) {
    const db::Sql query = db::Sql("SELECT 1 FROM")
                          << customerCode.table() << "WHERE" << customerCode.is(branch.POS_HLA.value()) << "AND"
                          << branchCode.is(branch.POS_KOD.value()) << "LIMIT 1";
    return !branch.database().select(query).empty();
}

// The headers share the field names of CustomerHeader, so one test serves them all. The fold stops
// at the first table that names the branch.
template <class... Header>
bool isNamedOn(const OdbPob& branch) {
    const auto namesBranch = [&](const CustomerHeader& header) {
        return names(branch, header.HLA_ODB, header.HLA_ODP);
    };
    return (namesBranch(Header(branch.database())) || ...);
}

// The cursors only supply table and column names; no row is loaded into them. A new table that
// stores a customer and branch code belongs in this list, or deleteBranch would leave it pointing
// at a branch that is gone.
bool isInUse(const OdbPob& branch) {
    const SkladPujc onRent(branch.database());
    const ZapujDen movements(branch.database());
    const Opravny repairShops(branch.database());
    return names(branch, onRent.SKL_EXT, onRent.SKL_POS) || names(branch, movements.ZAP_EXT, movements.ZAP_POS) ||
           names(branch, repairShops.OPR_EXT, repairShops.OPR_EXP) ||
           isNamedOn<Pujcky, ZapVratky, PujcBloHlav, PujcVadyHlav, FakOdpro, FakNajem, FakNajemInt, Dobropisy,
                     FakVolHla>(branch);
}

} // namespace

void appendCustomer(Odberatele& customer) {
    // The terms are copied into the customer, so a later change of the usual ones does not reach
    // customers already stored.
    const Maska usual(customer.database());
    customer.append();
    customer.EXT_POB = customer.database().settings().shop;
    customer.EXT_TY1 = usual.EXT_TY1;
    customer.EXT_TY2 = usual.EXT_TY2;
    customer.EXT_SPL = double(usual.EXT_SPL.get());
    customer.EXT_CEN = usual.EXT_CEN;
    customer.EXT_CEP = usual.EXT_CEP;
    customer.EXT_FUH = usual.EXT_FUH;
    customer.EXT_FDO = usual.EXT_FDO;
    customer.EXT_UVM = usual.EXT_UVM.get();
}

void storeNewCustomer(Odberatele& customer) {
    db::Transaction transaction(customer.database());
    transaction.protect(customer);
    // Set before postAsNextBranch, which copies it into the branch as POS_HLA.
    customer.EXT_KOD = takeCustomerCode(customer.database());

    // The first branch starts as the customer itself, so that what it gives an invoice is the customer's.
    OdbPob branch(customer.database());
    branch.append();
    branch.POS_FIR = customer.EXT_NAC;
    branch.POS_ULI = customer.EXT_ULI;
    branch.POS_MES = customer.EXT_MES;
    branch.POS_PSC = customer.EXT_PSC;
    branch.POS_FUH = customer.EXT_FUH;
    branch.POS_FDO = customer.EXT_FDO;
    branch.POS_SPL = customer.EXT_SPL;
    branch.POS_CEP = customer.EXT_CEP;
    branch.POS_CEN = customer.EXT_CEN;
    branch.POS_SLE = customer.EXT_SLE;
    // This posts the customer too, with its counter raised, so no separate post follows.
    postAsNextBranch(branch, customer);
    transaction.commit();
}

void storeCorrectedCustomer(Odberatele& customer) {
    customer.EXT_POB = customer.database().settings().shop;
    customer.post();
}

void appendBranch(OdbPob& branch, const QString& customerCode) {
    Odberatele customer(branch.database());
    // An unknown customer throws before the cursor is touched. The row is not locked, since the
    // branch gets its code only in storeNewBranch.
    if (!customer.find(customer.KOD, customerCode)) throw noSuchCustomer(customerCode);
    branch.append();
    branch.POS_HLA = customer.EXT_KOD;
    branch.POS_POB = branch.database().settings().shop;
    branch.POS_TY1 = customer.EXT_TY1;
    branch.POS_TY2 = customer.EXT_TY2;
    branch.POS_SPL = customer.EXT_SPL;
    branch.POS_CEN = customer.EXT_CEN;
    branch.POS_CEP = customer.EXT_CEP;
    branch.POS_SLE = customer.EXT_SLE;
    branch.POS_FUH = customer.EXT_FUH;
    branch.POS_FDO = customer.EXT_FDO;
}

void storeNewBranch(OdbPob& branch) {
    db::Transaction transaction(branch.database());
    transaction.protect(branch);
    Odberatele customer(branch.database());
    // The lock keeps two stations from raising the same counter at once, and leaves the customer
    // in edit as postAsNextBranch needs. The terms are not copied again, so what the user changed
    // since appendBranch stays.
    if (!customer.findForUpdate(customer.KOD, branch.POS_HLA)) throw noSuchCustomer(branch.POS_HLA);
    postAsNextBranch(branch, customer);
    transaction.commit();
}

void storeCorrectedBranch(OdbPob& branch) {
    branch.POS_POB = branch.database().settings().shop;
    branch.POS_ZME = sys::today();
    branch.post();
}

void deleteBranch(OdbPob& branch) {
    if (isInUse(branch))
        throw Error("Pobočku " + branch.POS_KOD.get() + " nelze smazat, odkazují na ni zápůjčky nebo doklady.");
    branch.remove();
}
