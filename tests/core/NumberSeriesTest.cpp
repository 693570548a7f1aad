/*
 * Sets the counters of the number series to chosen values, asks for the next number and checks
 * both the document and the counter. Numbering works in two ways here: given a whole header it
 * also stores the record, given two fields it fills them in and leaves the posting to the caller.
 * Customer, supplier and repair shop codes are drawn from counters too.
 */
#include "core/NumberSeries.h"

#include "support/firm/Firm.h"

#include <future>

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct NumberSeries : FirmOnBothEngines {
    Ciselnik counters{database};

    // Takes text, so that a test can store a counter that is no number at all.
    void set(db::Field& counter, const QString& text) {
        counters.edit();
        counter.setText(text);
        counters.post();
    }
};

TEST_P(NumberSeries, StoresTheHeaderUnderTheNextNumberAndLeavesItInEdit) {
    set(counters.CIS_PUJ, "0000000100");
    Pujcky contract(database);
    contract.append();
    contract.HLA_DRV = "Novák";

    numberDocument(contract, &Ciselnik::CIS_PUJ);

    EXPECT_EQ(counters.CIS_PUJ.get(), "101");
    EXPECT_EQ(contract.state(), db::State::Editing);
    // Drops the edit that numberDocument left open. The header is found afterwards because it had
    // already been stored.
    contract.cancel();
    ASSERT_TRUE(contract.find(contract.DO1, "0000000101"));
    EXPECT_EQ(contract.HLA_DAT.get(), sys::today());
    EXPECT_EQ(contract.HLA_DRV.get(), "Novák");
}

TEST_P(NumberSeries, OfRentInvoicesAreNotPadded) {
    for (const Series series : {&Ciselnik::CIS_FAN, &Ciselnik::CIS_FAI}) {
        set(counters.*series, "12");
        FakOdpro invoice(database);
        // Both series give 13, so the invoice of the first round must go before the second.
        invoice.removeAll();
        invoice.append();
        numberDocument(invoice, series);
        EXPECT_EQ(invoice.HLA_DO1.get(), "13");
    }
}

TEST_P(NumberSeries, RefusalChangesNothingAndKeepsWhatWasTyped) {
    set(counters.CIS_NAB, "5");
    NabHlav offer(database);
    // Fills in the fields of a record still being inserted, hence the post() after the first use.
    const auto number = [&] { numberDocument(offer.NAH_DO1, offer.NAH_DAT, &Ciselnik::CIS_NAB); };
    offer.append();
    number();
    offer.post();
    offer.append();
    offer.NAH_POP = "Most";

    // The first offer took 0000000006, so a counter set back to 5 runs into it. After 9999999999
    // the next number would need an eleventh digit.
    const std::pair<const char*, const char*> refusals[] = {
        {"5", "0000000006 již existuje"}, {"", "neobsahuje"}, {"12a", "neobsahuje"}, {"-3", "neobsahuje"},
        {"9999999999", "vyčerpána"},
    };
    for (const auto& [counter, reason] : refusals) {
        SCOPED_TRACE(counter);
        set(counters.CIS_NAB, counter);
        EXPECT_THAT(number, ThrowsMessage<Error>(HasSubstr(reason)));
        EXPECT_EQ(counters.CIS_NAB.get(), counter);
        EXPECT_EQ(offer.state(), db::State::Inserting);
        EXPECT_EQ(offer.NAH_DO1.get(), "");
        EXPECT_EQ(offer.NAH_POP.get(), "Most");
    }

    set(counters.CIS_NAB, "6");
    // The same insertion that was refused five times can still be numbered.
    number();
    EXPECT_EQ(offer.NAH_DO1.get(), "0000000007");
}

TEST_P(NumberSeries, StationsSideBySideNeitherShareNorSkipANumber) {
    constexpr int documentsEach = 25;
    set(counters.CIS_PUJ, "0");
    const auto numberContracts = [this] {
        // Each thread connects a station of its own, as a database connection must not be shared
        // between threads.
        const auto other = secondStation();
        Pujcky contract(other->database);
        for (int i = 0; i < documentsEach; ++i) {
            contract.append();
            numberDocument(contract, &Ciselnik::CIS_PUJ);
            contract.post();
        }
    };

    auto second = std::async(std::launch::async, numberContracts);
    numberContracts();
    // Waits for the thread and rethrows what it threw.
    second.get();

    // The record was read before the stations moved the counter. A final value of 50 with 50
    // contracts means that no number was skipped.
    counters.refresh();
    EXPECT_EQ(counters.CIS_PUJ.get(), QString::number(2 * documentsEach));
    EXPECT_EQ(Pujcky(database).count(), 2 * documentsEach);
}

TEST_P(NumberSeries, ACancelledSupplierUsesUpANumberOfTheCustomers) {
    set(counters.CIS_ODB, "41");
    Dodavatele supplier(database);

    appendSupplier(supplier);

    EXPECT_EQ(supplier.DOD_KOD.get(), "000042");
    EXPECT_EQ(supplier.DOD_JED.get(), "0001");
    supplier.cancel();
    // Suppliers and customers share one counter: 42 went to the supplier with six digits, and
    // cancelling does not return it, so the customer gets 43 with seven.
    EXPECT_EQ(takeCustomerCode(database), "0000043");
}

TEST_P(NumberSeries, NoSupplierIsStartedWithoutACode) {
    // Removes the counters' record itself, so there is nothing to draw a code from.
    counters.remove();
    Dodavatele supplier(database);

    EXPECT_THROW(appendSupplier(supplier), Error);
    EXPECT_FALSE(supplier.isEditing());
}

TEST_P(NumberSeries, RepairShopCodesRunFrom1To999) {
    EXPECT_EQ(takeRepairShopCode(database), "1");
    set(counters.CIS_OPR, "999");
    EXPECT_THROW(takeRepairShopCode(database), Error);
}

ON_BOTH_ENGINES(NumberSeries);

} // namespace
