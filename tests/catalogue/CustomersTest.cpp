/*
 * Checks how customers and their branches are created, numbered and deleted. Storing a customer
 * also makes its branch 001, and EXT_CIS on the customer keeps the count from which the next
 * branch gets its code. Failure is reported by an exception here, so the lambdas use the comma
 * operator to return true once the call has come back.
 */
#include "catalogue/Customers.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"

namespace {

using testing::ElementsAre;

struct Customers : FirmOnBothEngines {
    Odberatele customer{database};
    OdbPob branch{database};
};

TEST_P(Customers, ACustomerAndABranchAreStoredWholeOrNotAtAll) {
    // With the counter at 41 the new customer becomes 0000042, the number used for the branch
    // below, even though faulty attempts came before the one that succeeded.
    overwrite(data.ffCiselnik.CIS_ODB, 41.0);
    appendCustomer(customer);
    customer.EXT_NAC = "Lešenářství a bednění Dvořák a syn";
    expectAllOrNothing(database, [this] { return storeNewCustomer(customer), true; });

    appendBranch(branch, "0000042");
    branch.POS_FIR = "Most";
    expectAllOrNothing(database, [this] { return storeNewBranch(branch), true; });

    // The first branch starts as the customer itself.
    branch.setRange(branch.KOD, "0000042");
    // The customer's name is cut to 30 characters in POS_FIR, which drops " syn".
    EXPECT_THAT(
        rowsOf(branch, {"POS_KOD", "POS_FIR", "POS_FUH", "POS_FDO", "POS_SPL", "POS_CEP", "POS_CEN", "POS_SLE"}),
        ElementsAre("001|Lešenářství a bednění Dvořák a|" + customer.EXT_FUH.get() + '|' + customer.EXT_FDO.get() +
                        "|14|C|" + customer.EXT_CEN.get() + '|',
                    "002|Most|" + customer.EXT_FUH.get() + '|' + customer.EXT_FDO.get() + "|14|C|" +
                        customer.EXT_CEN.get() + '|'));
    EXPECT_EQ(customer.EXT_CIS, 2);
}

TEST_P(Customers, TheThousandthBranchIsRefused) {
    addCustomer(database);
    // Branch codes have three digits, so 999 is the last one that fits.
    overwrite(customer.EXT_CIS, 999);
    appendBranch(branch, "0000002");
    EXPECT_THROW(storeNewBranch(branch), Error);
}

TEST_P(Customers, ABranchIsDeletedOnlyWhileNothingNamesIt) {
    addItem(database, {.owned = 10});
    addCustomer(database);
    addBranch(database, {.code = "002"});
    addBranch(database, {.code = "003"});
    addRentalDocument(station, {.branch = "001", .lines = {{"100001", 1}}});
    FakNajem invoice(database);
    invoice.append();
    invoice.HLA_ODB = "0000002";
    invoice.HLA_ODP = "002";
    invoice.post();

    // The range runs through 001, 002 and 003 in that order. A rental document names the first and
    // an invoice the second, so both deletions throw and leave the cursor where next() can go on;
    // only 003 is free to go.
    branch.setRange(branch.KOD, "0000002");
    EXPECT_THROW(deleteBranch(branch), Error);
    branch.next();
    EXPECT_THROW(deleteBranch(branch), Error);
    branch.next();
    deleteBranch(branch);
    EXPECT_THAT(rowsOf(branch, {"POS_KOD"}), ElementsAre("001", "002"));
}

ON_BOTH_ENGINES(Customers);

} // namespace
