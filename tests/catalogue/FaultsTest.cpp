/*
 * Checks that a posting, a whole document line or a card rebuild is stored completely or not at
 * all when a database statement fails. The fixture starts the card at 11 pieces in both the shop
 * and the rental store, so totals() reads SOR_STA, SOR_MAJ and SOR_PUJ as what the successful
 * postings have added to or taken from 11, 11 and nothing. expectAllOrNothing exercises one
 * action, while a Fault object makes a chosen statement fail for as long as a test needs it. The
 * destructor checks the balances once more after each test.
 */
#include "StockFirm.h"

#include "catalogue/CardRebuild.h"
#include "catalogue/LinePosting.h"
#include "core/tables/RentalHeaders.h"
#include "platform/db/Transaction.h"
#include "support/firm/Faults.h"

using testing::ElementsAre;

namespace {

struct Faults : FirmOnBothEngines {
    Faults() {
        addItem(database, {.owned = 10, .shopStock = 10});
        addVariant(database, {.variant = "02", .owned = 1, .shopStock = 1});
    }
    ~Faults() override { EXPECT_BALANCED(database); }

    QStringList totals() { return rowsOf(Sortiment(database), {"SOR_STA", "SOR_MAJ", "SOR_PUJ"}); }
};
ON_BOTH_ENGINES(Faults);

TEST_P(Faults, NoWriterLeavesHalfAPosting) {
    const StockMovement sale = moving(JournalOperation::sale, -1);
    const ValueChange change{frame, "02", firstNumber, JournalOperation::repricing, 5, 3, 21};
    expectAllOrNothing(database, [&] { return ZapisPohybuVarPuj(station, sale); });
    expectAllOrNothing(database, [&] { return ZapisPohybuVar(station, sale); });
    expectAllOrNothing(database, [&] { return ZapisPohybuVarProvize(station, sale, "305", 110); });
    expectAllOrNothing(database, [&] { return ZapisSleva(station, change); });
    expectAllOrNothing(database, [&] { return ZapisSlevaPuj(station, change); });
    expectAllOrNothing(database, [&] { return ZapisPohybuZap(station, lending(3)); });
    expectAllOrNothing(database, [&] { return ZapisPohybuZap(station, lending(1)); });

    // Each action has taken effect exactly once: the shop loses 1 by the sale and 1 by the
    // commission sale, the rental store loses 1, and 3 + 1 pieces are lent. The value changes move
    // no stock.
    EXPECT_THAT(totals(), ElementsAre("9|10|4"));
}

TEST_P(Faults, NoWriterOnTheCardThatALineHasLockedLeavesHalfTheLine) {
    // Each ledger's balance is out of step with its journal, so that the first writer there rebuilds the card.
    overwrite(Sklad(database).SKL_STA, 99.0);
    overwrite(Sklad(database).SKL_STP, 99.0);
    overwrite(Sortiment(database).SOR_MAJ, 99.0);
    // postLine works on a document header, so one is stored before any line is posted.
    Pujcky header(database);
    header.append();
    header.post();

    const StockMovement sale = moving(JournalOperation::sale, -1);
    const ValueChange change{frame, "02", firstNumber, JournalOperation::repricing, 5, 3, 21};
    const std::function<bool(Sortiment&)> writers[] = {
        [&](Sortiment& item) { return ZapisPohybuVarPuj(station, item, sale); },
        [&](Sortiment& item) { return ZapisPohybuVar(station, item, sale); },
        [&](Sortiment& item) { return ZapisPohybuVarProvize(station, item, sale, "305", 110); },
        [&](Sortiment& item) { return ZapisSleva(station, item, change); },
        [&](Sortiment& item) { return ZapisSlevaPuj(station, item, change); },
        // Two writers on one line: the second goes on from what the first has stored.
        [&](Sortiment& item) {
            return ZapisPohybuZap(station, item, lending(3)) && ZapisPohybuVarPuj(station, item, sale);
        },
    };
    for (const auto& write : writers)
        expectAllOrNothing(database, [&] {
            // The writers get the card that postLine has locked instead of looking it up
            // themselves. A refusal is passed on as RefusedByWriter, so that the line as a whole
            // is given up.
            return postLine({database, header, nullptr, {frame}}, [&](LockedCards& cards) {
                return write(*cards.find(frame)) ? LineWritten::Yes : LineWritten::RefusedByWriter;
            });
        });

    // The three 99s are gone: 11 - 1 - 1 = 9 in both ledgers. The last writer's lending and sale
    // both count, so the second did not overwrite what the first had stored.
    EXPECT_THAT(totals(), ElementsAre("9|9|3"));
}

TEST_P(Faults, PostingsStandOrFallWithTheCallersTransaction) {
    expectAllOrNothing(database, [&] {
        db::Transaction sale(database);
        if (!ZapisPohybuZap(station, lending(2)) || !ZapisPohybuVarPuj(station, moving(JournalOperation::sale, -1)))
            return false;
        sale.commit();
        return true;
    });

    EXPECT_THAT(totals(), ElementsAre("11|10|2"));
}

TEST_P(Faults, ACallersTransactionOutlivesARefusal) {
    db::Transaction callers(database);
    ASSERT_TRUE(ZapisPohybuZap(station, lending(2)));
    const Fault fault(database, [](const QString& sql) { return sql.startsWith("UPDATE"); });
    // Only the refused posting is undone. The lending made earlier in the same transaction must
    // still be there to commit, hence 2 lent and an unchanged 11 in the rental store.
    EXPECT_FALSE(ZapisPohybuVarPuj(station, moving(JournalOperation::sale, -1)));
    callers.commit();

    EXPECT_THAT(totals(), ElementsAre("11|11|2"));
}

TEST_P(Faults, ARebuildIsWholeOrNotAtAll) {
    overwrite(Sklad(database).SKL_STA, 99.0);
    overwrite(Sklad(database).SKL_STP, 99.0);
    overwrite(Sortiment(database).SOR_MAJ, 99.0);

    expectAllOrNothing(database, [&] { return RekonstrukceKarty(database, frame); });
    expectAllOrNothing(database, [&] { return RekonstrukceKartyPuj(database, frame); });
}

TEST_P(Faults, NothingIsPostedOnABalanceThatCouldNotBeRebuilt) {
    // The balance disagrees with the journal, so the posting has to rebuild the card first, and it
    // is the rebuild's UPDATE that fails. Posting on top of 99 would carry the error on, so
    // nothing may be written.
    overwrite(Sklad(database).SKL_STP, 99.0);
    const QStringList before = contentsOf(database);
    {
        const Fault fault(database, [](const QString& sql) { return sql.startsWith("UPDATE"); });
        EXPECT_FALSE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 1)));
    }
    EXPECT_EQ(contentsOf(database), before);

    // Once the fault is out of scope the same posting repairs the balance and goes through: 11 + 1
    // = 12.
    EXPECT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::delivery, 1)));
    EXPECT_THAT(totals(), ElementsAre("11|12|"));
}

} // namespace
