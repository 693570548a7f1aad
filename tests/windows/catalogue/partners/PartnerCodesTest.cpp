/*
 * Tries the code fields for customer, branch and supplier in a small window of its own. A code
 * that is known passes at once; one that is empty or unknown opens a picker, whose choice goes
 * back into the field. The branch field depends on the customer field, so the customer has to be
 * entered first.
 */
#include "windows/catalogue/partners/PartnerCodes.h"
#include "platform/ui/Editor.h"
#include "support/clerk/Clerk.h"
#include "support/keys/GridReader.h"

namespace {

using testing::ElementsAre;

struct PartnerCodes : ClerkTest {
    PartnerCodes() {
        addCustomer(database, {.code = "0000002", .name = "Zeman"});
        addCustomer(database, {.code = "0000003", .name = "Adam"});
        addBranch(database, {.customer = "0000003"});
        addSupplier(database, {.code = "000004", .name = "Železárny"});
        addSupplier(database, {.code = "000005", .name = "Ocel"});
        keys.start([this] {
            ui::Editor window(&mainWindow, "Doklad");
            const Lookup lookup{.owner = &window, .offset = {}, .cancelled = [count = cancellations] { ++*count; }};
            ui::Edit& customer = window.form().edit("Odběratel").codes(customerCodes(lookup));
            // The customer is read through a function, so the branches follow what the field holds
            // at that moment, not what it held when the window was built.
            window.form().edit("Pobočka").codes(branchCodes(lookup, [&] { return customer.text(); }));
            window.form().edit("Dodavatel").codes(supplierCodes(lookup));
            window.run();
        });
    }

    /// Shared, because a picker left open is cancelled after the fixture has gone.
    std::shared_ptr<int> cancellations = std::make_shared<int>();
    GridReader grid{keys};
};

TEST_F(PartnerCodes, ThePickerStartsOnTheRememberedCustomerAndKeepsASearch) {
    keys.enter(" 0000002");
    keys.enter("001");
    keys.enter("000004");
    keys.fill("Odběratel", "x");
    keys.enter();
    EXPECT_EQ(grid.selected("EXT_NAC"), "Zeman");
    keys.screenshot("customer-picker");
    keys.press(Qt::Key_F5);
    // The keys take the first kind of search, by name, type "ad", run the search and accept the
    // row found, Adam.
    keys.type("\nad\n\n");
    EXPECT_EQ(keys.field("Odběratel"), "0000003");

    keys.enter("00");
    EXPECT_THAT(grid.column("ID"), ElementsAre("001", "002"));
    keys.press(Qt::Key_Escape);
    EXPECT_EQ(*cancellations, 1);
    keys.enter();
    keys.press(Qt::Key_Down);
    keys.enter();
    EXPECT_EQ(keys.field("Pobočka"), "002");
    EXPECT_EQ(data.ffOdbPob.POS_FIR, "Stavba Sever");
    // Four branches are counted where the picker listed two, so its narrowing to one customer is
    // not left on the shared table.
    EXPECT_EQ(data.ffOdbPob.count(), 4);
}

TEST_F(PartnerCodes, SuppliersAreOfferedByNameFromTheRememberedOne) {
    keys.type("0000002\n001\n\n");
    EXPECT_THAT(grid.column("DOD_FIR"), ElementsAre("Ocel", "Železárny"));
    keys.screenshot("supplier-picker");
    keys.press(Qt::Key_Down);
    keys.enter();
    EXPECT_EQ(keys.field("Dodavatel"), "000004");

    // An emptied field opens the picker on the supplier chosen last, not on Ocel, which comes
    // first by name.
    keys.fill("Dodavatel", "");
    keys.enter();
    EXPECT_EQ(grid.selected("DOD_FIR"), "Železárny");
}

} // namespace
