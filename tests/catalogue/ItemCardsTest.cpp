/*
 * Checks the creation of item cards and the upkeep of their variants, including numbering, average
 * price, reserved quantity and deletion. Creating a card also writes its variant 01 and an opening
 * price record, so the three are tested as one unit under injected faults. ItemCards runs on both
 * engines, while Variants is a plain alias of FirmTest. Code that cannot number or delete a
 * variant throws Error.
 */
#include "catalogue/ItemCards.h"
#include "catalogue/StockFirm.h"
#include "catalogue/Variants.h"
#include "support/firm/Faults.h"

namespace {

using testing::ElementsAre;

struct ItemCards : FirmOnBothEngines {};
ON_BOTH_ENGINES(ItemCards);

TEST_P(ItemCards, ACardItsVariantAndItsOpeningPricesAreWrittenTogether) {
    Sortiment item(database);
    appendItem(item, 20);
    item.SOR_KAV = frame;
    item.SOR_NAC = "Rám";
    item.SOR_PC5 = 900;
    expectAllOrNothing(database, [&] {
        createItem(station, item, 600);
        return true;
    });

    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_KAV", "SKL_IND", "SKL_SNC", "SKL_MEN", "SKL_KUR"}),
                ElementsAre("100001|01|600|CZK|1"));
    // The opening record goes from old prices of 0 to the new 900 and 600 under document
    // 0000000000, so the price history starts with the card itself.
    EXPECT_THAT(rowsOf(PrecPol(database), {"PRP_DO1", "PRP_OPE", "PRP_DPH", "PRP_PS5", "PRP_PC5", "PRP_NS1", "PRP_NC1",
                                           "PRP_ZPP", "PRP_REF"}),
                ElementsAre("0000000000|010|20|0|900|0|600|0|SP"));
    EXPECT_BALANCED(database);
}

TEST_P(ItemCards, TheReservedQuantityIsCountedAgainFromTheCardsLines) {
    addItem(database, {.owned = 50});
    // A wrong figure with no lines behind it must drop to 0, not stay as it was.
    overwrite(Sortiment(database).SOR_PBL, 33.0);
    recountReserved(database, frame);
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_PBL"}), ElementsAre("0"));

    PujcBlokPol line(database);
    for (const auto& [card, count] : {std::pair{"100001", 4}, {"100001", 3}, {"100001", -2}, {"100002", 9}}) {
        line.append();
        line.BLO_KAV = card;
        line.BLO_KUS = count;
        line.post();
    }
    recountReserved(database, frame);
    // Only the positive lines of this card count, 4 + 3 = 7. The -2 is skipped, not subtracted,
    // and the 9 belongs to another card.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_PBL"}), ElementsAre("7"));
}

using Variants = FirmTest;

TEST_F(Variants, TheNextFollowsTheHighestNumber) {
    addItem(database);
    Sklad variant(database);
    // Numbers are compared by value, not as text, or 99 would stay ahead of 100. A code such as X
    // that is no number is passed over.
    for (const auto& [added, next] : {std::pair{"09", "10"}, {"X", "10"}, {"99", "100"}, {"100", "101"}}) {
        addVariant(database, {.variant = added});
        appendNextVariant(variant, frame);
        EXPECT_EQ(variant.SKL_IND, next);
        // Drops the proposed variant, so that the next round sees only what addVariant has stored.
        variant.cancel();
    }
    EXPECT_THROW(appendNextVariant(variant, "999999"), Error);
    addVariant(database, {.variant = "999"});
    EXPECT_THROW(appendNextVariant(variant, frame), Error);
    // After 999 there is no three-digit number left, and the refusal must not leave a half-made
    // record open for editing.
    EXPECT_FALSE(variant.isEditing());
}

TEST_F(Variants, TheAveragePriceIsWeightedByStockOrElsePlain) {
    addItem(database, {.owned = 1, .stockPrice = 100});
    addVariant(database, {.variant = "02", .stockPrice = 50, .owned = 3});
    // Rental stock weighs the prices, (1 x 100 + 3 x 50) / 4 = 62.5. The shop has no stock to
    // weigh by, so it gets the plain mean of 100 and 50; an unknown card gives 0.
    EXPECT_EQ(GetAvgSklCenu(database, frame, Ledger::RentalStore), 62.5);
    EXPECT_EQ(GetAvgSklCenu(database, frame, Ledger::Shop), 75);
    EXPECT_EQ(GetAvgSklCenu(database, "999999", Ledger::Shop), 0);
}

TEST_F(Variants, OnlyOneWithNoStockAndNoMovementIsDeleted) {
    addItem(database, {.owned = 1});
    addVariant(database, {.variant = "02", .shopStock = 1});
    for (const char* code : {"03", "04", "05"})
        addVariant(database, {.variant = code});
    // Two in and two out bring 03 and 04 back to zero stock but leave journal rows, one variant in
    // each ledger. They are refused for the movement alone, unlike 01 and 02, which still have
    // stock.
    for (const double count : {2, -2}) {
        ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, count, 100, "03")));
        ASSERT_TRUE(ZapisPohybuVar(station, moving(JournalOperation::delivery, count, 100, "04")));
    }

    Sklad variant(database);
    for (const char* code : {"01", "02", "03", "04"}) {
        variant.find(variant.KAV, frame, code);
        EXPECT_THROW(deleteVariant(variant), Error) << code;
    }
    variant.find(variant.KAV, frame, "05");
    deleteVariant(variant);
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND"}), ElementsAre("01", "02", "03", "04"));
}

} // namespace
