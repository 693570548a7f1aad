/*
 * Stores repair shops and bulk cards on both engines and compares the resulting rows. Writing a
 * shop clears the fields that do not belong to its type and gives a new row its code from a
 * counter. A bulk card has no separate step of its own here: storing a component creates the card
 * if needed. The components then feed the day price of the whole set.
 */
#include "core/tables/BulkCards.h"
#include "core/tables/Counters.h"
#include "core/tables/Firm.h"
#include "core/tables/Prices.h"
#include "platform/db/Walk.h"
#include "rental/BulkCards.h"
#include "rental/RentalFirm.h"
#include "rental/RepairShops.h"
#include "support/firm/Faults.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;

namespace {

struct Registers : RentalOnBothEngines {
    QStringList shops() { return rowsOf(Opravny(database), {"OPR_KOD", "OPR_TYP", "OPR_EXT", "OPR_EXP", "OPR_ORG"}); }
    QStringList cards() { return rowsOf(HroKar(database), {"HKA_HKA", "HKA_NAC"}); }
    /// Each with the row id of its card in place of the card's number.
    QStringList components() {
        QStringList rows;
        HroKarPol component(database);
        HroKar card(database);
        for (HroKarPol& each : db::each(component)) {
            // A component refers to its card twice, by number and by row id. Both must lead to the
            // same card, so it is looked up by one and compared by the other.
            EXPECT_TRUE(card.find(card.HKA, each.HKP_HKA.get()));
            EXPECT_EQ(each.HKP_UID, card.HKA_UID);
            rows << each.HKP_HKA.get() + "|" + each.HKP_KAV.get() + "|" + each.HKP_KUS.asText();
        }
        return rows;
    }

    /// A new component of the bulk card, stored with it.
    bool addComponent(const QString& number, const QString& name, const QString& card, double count) {
        HroKarPol component(database);
        component.append();
        component.HKP_KAV = card;
        component.HKP_KUS = count;
        ZapisHroKarPol(component, number, name);
        return true;
    }
};
ON_BOTH_ENGINES(Registers);

TEST_P(Registers, ARepairShopKeepsTheFieldsOfItsTypeAndTakesItsCodeWithItsRow) {
    Opravny shop(database);
    // Fills the fields of both types whatever the type is, so that the expected blanks can only
    // come from ZapisOpravny. External shops keep OPR_EXT and OPR_EXP, internal ones OPR_ORG.
    const auto store = [&](const QString& type) {
        shop.OPR_TYP = type;
        shop.OPR_EXT = "0000002";
        shop.OPR_EXP = "002";
        shop.OPR_ORG = "0002";
        ZapisOpravny(shop);
        return true;
    };
    expectAllOrNothing(database, [&] {
        shop.cancel(); // what a failure left pending
        shop.append();
        return store(RepairShopType::external);
    });
    shop.append();
    store(RepairShopType::internal);
    shop.edit(); // a type changed later empties the fields of the other one, and the code stays
    store(RepairShopType::external);
    EXPECT_THAT(shops(), ElementsAre("1|1|0000002|002|", "2|1|0000002|002|"));
    shop.edit();
    store(RepairShopType::internal);
    EXPECT_THAT(shops(), ElementsAre("1|1|0000002|002|", "2|2|||0002"));

    Ciselnik counters(database);
    counters.edit();
    // With the counter at 999 no further code is given out. The store throws and the table keeps
    // its two rows.
    counters.CIS_OPR = 999;
    counters.post();
    shop.append();
    EXPECT_THROW(store(RepairShopType::external), Error);
    EXPECT_EQ(shops().size(), 2);
}

TEST_P(Registers, ABulkCardIsStoredOnlyWithItsFirstComponent) {
    expectAllOrNothing(database, [&] { return addComponent("H00001", "Věž", frame, 3); });
    // The card exists by now, so the other name is ignored and "Věž" stays. A component count of 0
    // is accepted.
    addComponent("H00001", "Jiný název", plank, 0);
    addComponent("H00002", "Lávka", plank, 2);
    EXPECT_THAT(cards(), ElementsAre("H00001|Věž", "H00002|Lávka"));
    EXPECT_THAT(components(),
                ElementsAre("H00001|" + frame + "|3", "H00001|" + plank + "|0", "H00002|" + plank + "|2"));
    EXPECT_TRUE(isBulkCardTaken(database, "H00002"));
    EXPECT_FALSE(isBulkCardTaken(database, "H00003"));
}

TEST_P(Registers, TheDayPriceOfASetNamesPriceListCAndSkipsMissingCards) {
    Ceniky list(database);
    ASSERT_TRUE(list.find(list.KEY, QString("C")));
    list.edit();
    // The trailing space is deliberate: the text expected below quotes the name without it.
    list.CEN_NAC = "Nájemní ";
    list.post();
    addComponent("H00001", "Věž", frame, 3);
    addComponent("H00001", "Věž", plank, 0.5);
    addComponent("H00001", "Věž", "999999", 4);
    EXPECT_EQ(bulkCardDayPrice(database, "H00001"),
              " Cena denního pronájmu dle ceníku \"Nájemní\" je 8,5"); // 3 × 2,5 + 0,5 × 2
    // Without price list C there is no price to name, so the result is empty rather than a text
    // with zero.
    list.remove();
    EXPECT_EQ(bulkCardDayPrice(database, "H00001"), std::nullopt);
}

} // namespace
