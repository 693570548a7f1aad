/*
 * Checks that items on a previous VAT rate move to the new rate in its place, that others keep
 * theirs, and that no item moves twice.
 */
#include "catalogue/VatChange.h"

#include "core/tables/Stock.h"
#include "platform/db/Walk.h"
#include "support/firm/Firm.h"

using testing::ElementsAre;

struct VatChange : FirmTest {
    // Card numbers restart at 100001, so call it once per test, after any change of the
    // configuration.
    std::vector<double> converted(const std::vector<double>& rates) {
        int card = 100000;
        for (const double rate : rates)
            addItem(database, {.card = QString::number(++card), .vat = rate});
        convertItemVatRates(station);

        std::vector<double> result;
        Sortiment items(database);
        for (const Sortiment& item : db::each(items))
            result.push_back(item.SOR_DAN);
        return result;
    }
};

TEST_F(VatChange, MovesOnlyThePreviousRates) {
    EXPECT_THAT(converted({20, 14, 21, 15, 0}), ElementsAre(21, 15, 21, 15, 0));
}

TEST_F(VatChange, ConvertsAnItemOnceWhenTheNewHighRateIsThePreviousReducedOne) {
    station.configuration.previousVat = {10, 14, 0};
    station.configuration.vat = {14, 15, 0};
    // The item raised from 10 to 14 must not go on to 15, though 14 is also a previous rate.
    EXPECT_THAT(converted({10, 14}), ElementsAre(14, 15));
}
