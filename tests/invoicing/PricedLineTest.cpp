/*
 * Prices one document line as a clerk would: taking a card or a variant sets the base price and
 * stock, and a typed or stepped percent then works on that base, with the result written to the
 * row's DOK_PC1. Until a percent is typed, the header's 10 % applies. The same class serves
 * discounts and mark-ups, which differ in where the base comes from and whether the percent has a
 * range. The last test covers the separate limits of a sale's discount.
 */
#include "invoicing/PricedLine.h"
#include "invoicing/SaleLines.h"

#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Stock.h"
#include "support/firm/Firm.h"
#include "support/firm/Rents.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString frame = "100001";

/// A sale invoice's line for a customer with a discount of 10 % on the header, on a card of list price 1000
/// (lists A, B, E) and 2 (C, D, F, G) whose variants hold 6 and 10 pieces in the rental store.
struct Pricing : FirmTest {
    Pricing() {
        addItem(database, {.card = frame, .owned = 6, .stockPrice = 600, .group = "010"});
        addVariant(database, {.card = frame, .variant = "02", .stockPrice = 80, .owned = 10});
        addCustomer(database);
        invoice.append();
        invoice.HLA_ODB = "0000002";
        invoice.HLA_ODP = "001";
        invoice.HLA_CEN = "E";
        invoice.HLA_SLE = 10;
        row.append();
        item.find(item.KAV, frame);
    }

    // The 100 limits a typed percent to between -100 and 100.
    PricedLine discounted() { return {station, invoice, row, {PercentApplies::AsDiscount, Ledger::RentalStore, 100}}; }

    FakOdpro invoice{database};
    DocumentLines row;
    Sortiment item{database};
};

TEST_F(Pricing, TheCardIsPricedByTheHeadersListLessThePercentThatATypedPercentReplaces) {
    PricedLine line = discounted();
    const ItemTaken taken = line.takeItem(item);
    // 6 + 10: the pieces of both variants count, not those of one.
    EXPECT_EQ(taken.stock, 16) << "the rental store's";
    EXPECT_EQ(taken.listPrice, 1000);
    EXPECT_FALSE(taken.discount);
    EXPECT_EQ(row.DOK_PC1, 900);

    struct Case {
        QString typed;
        PercentTyped outcome;
        double price;
        QStringList messages;
    };
    // All cases run on one line, so their order matters: out of range drops to the plain 1000,
    // while "abc" leaves the 2000 of the case before it.
    for (const Case& typed : {Case{"15", PercentTyped::Taken, 850, {}},
                              Case{"-100,5", PercentTyped::OutOfRange, 1000, {"Rozsah -100 až 100"}},
                              Case{"-100", PercentTyped::Taken, 2000, {}},
                              Case{"abc", PercentTyped::NotANumber, 2000, {"Nesprávný formát dat slevy"}}}) {
        EXPECT_EQ(line.takePercent(typed.typed), typed.outcome) << typed.typed.toStdString();
        EXPECT_EQ(row.DOK_PC1, typed.price) << typed.typed.toStdString();
        EXPECT_EQ(messages.take(), typed.messages);
    }
    EXPECT_EQ(line.percent(), 10) << "the header's again";

    // A step adds 1 as long as it starts within the range, so 99.5 may reach 100.5, and 1000 less
    // 100.5 % is -5. The next step starts outside, gives nothing and leaves that price.
    EXPECT_EQ(line.stepPercent("99,5", true), 100.5);
    EXPECT_EQ(line.stepPercent("100,5", true), std::nullopt);
    EXPECT_EQ(row.DOK_PC1, -5);

    invoice.HLA_CEN = "F";
    discounted().takeItem(item);
    EXPECT_FLOAT_EQ(row.DOK_PC1, 1.8) << "list F is the card's sixth price";
}

TEST_F(Pricing, TheCustomersDiscountOnTheCardOrElseItsGroupIsFoundButCountsOnlyOnceThePercentIsTaken) {
    // A group's discount is only reported to the caller; it does not touch the price by itself.
    addDiscount(database, {.group = "010", .percent = 12, .priceList = "E"});
    ItemTaken taken = discounted().takeItem(item);
    ASSERT_TRUE(taken.discount);
    EXPECT_EQ(taken.discount->percent, 12);
    EXPECT_FALSE(taken.discount->isOnCard);

    // With both on file, the card's 15 % wins over the group's 12 %.
    addDiscount(database, {.card = frame, .percent = 15, .priceList = "E"});
    PricedLine line = discounted();
    taken = line.takeItem(item);
    EXPECT_EQ(taken.discount->percent, 15);
    EXPECT_TRUE(taken.discount->isOnCard);
    EXPECT_EQ(row.DOK_PC1, 900) << "still the header's percent";
    EXPECT_EQ(line.takePercent("15"), PercentTyped::Taken);
    EXPECT_EQ(row.DOK_PC1, 850);
}

TEST_F(Pricing, AMarkedUpLineIsPricedFromTheVariantAndHasNoRangeOfPercent) {
    // No limit is given here, which is why 150 % is taken below without a message.
    PricedLine line{station, invoice, row, {PercentApplies::AsMarkUp, Ledger::RentalStore}};
    line.takeItem(item);
    EXPECT_EQ(row.DOK_PC1, 0) << "not from the card";
    Sklad variant(database);
    variant.find(variant.KAV, frame, "02");
    line.takeVariant(variant);
    // The variant's stock price of 80 plus the header's 10 %; at 150 % it becomes 80 * 2.5 = 200.
    EXPECT_EQ(row.DOK_PC1, 88);
    EXPECT_EQ(line.takePercent("150"), PercentTyped::Taken);
    EXPECT_EQ(row.DOK_PC1, 200);
    EXPECT_THAT(messages.take(), IsEmpty());
}

} // namespace

namespace {

using SaleDiscount = FirmTest;

// Both limits are exclusive: -9.5 and 99.9 pass although the message speaks of -9 to 99. Text that
// is no number is refused without a message.
TEST_F(SaleDiscount, LiesAboveMinusTenAndBelowAHundred) {
    for (const QString typed : {"-9,5", "99,9", "0"})
        EXPECT_TRUE(checkSaleDiscount(typed)) << typed.toStdString();
    for (const QString typed : {"-10", "100"}) {
        EXPECT_FALSE(checkSaleDiscount(typed)) << typed.toStdString();
        EXPECT_THAT(messages.take(), ElementsAre("Rozsah -9 až 99"));
    }
    EXPECT_FALSE(checkSaleDiscount("x"));
    EXPECT_THAT(messages.take(), IsEmpty());
}

} // namespace
