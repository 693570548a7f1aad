#include "rental/RentalState.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The branch has five pieces of each of three cards out.
struct RentalState : FirmOnBothEngines {
    RentalState() {
        addCustomer(database, {.discount = 4});
        for (const char* card : {"100001", "100002", "ZB0001"})
            addItem(database, {.card = card, .owned = 10});
        addRentalDocument(station, {.lines = {{"100001", 5}, {"100002", 5}, {"ZB0001", 5}}});
    }

    void write(const QString& card, db::Number SkladPujc::*field, double value) {
        SkladPujc state(database);
        ASSERT_TRUE(state.findForUpdate(state.KAV, "0000002", "001", card));
        state.*field = value;
        state.post();
    }

    bool transfer() {
        returnMarkedPieces(station, "0000002", "001", {{2024, 3, 12}, "OBJ 7", "1A2 3456", "Novotný"});
        return true;
    }
};

ON_BOTH_ENGINES(RentalState);

TEST_P(RentalState, ValidMarksBecomeOneReturnWholeOrNotAtAll) {
    write("100002", &SkladPujc::SKL_KUS, 6);
    const QStringList untouched = contentsOf(database);
    transfer();
    EXPECT_EQ(contentsOf(database), untouched) << "a mark above the state makes no return and takes no number";

    write("100001", &SkladPujc::SKL_KUS, 5);
    write("ZB0001", &SkladPujc::SKL_KUS, 2);
    expectAllOrNothing(database, [&] { return transfer(); });
    EXPECT_THAT(rowsOf(SkladPujc(database), {"SKL_KAV", "SKL_STA", "SKL_KUS"}),
                ElementsAre("100001|0|0", "100002|5|6", "ZB0001|3|0"));
    EXPECT_THAT(rowsOf(ZapVratky(database), {"HLA_DVS", "HLA_DAT", "HLA_NAC", "HLA_CEN", "HLA_SLE", "HLA_DO2",
                                             "HLA_SPZ", "HLA_DRV", "HLA_MAN", "HLA_REF"}),
                ElementsAre("12.03.2024|15.03.2024|Stavby Novák|C|4|OBJ 7|1A2 3456|Novotný|Ano|SP"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(RentalState, ACardIsRebuiltFromItsMovements) {
    write("100001", &SkladPujc::SKL_STA, 9);
    ZapujDen movement(database);
    movement.edit();
    movement.ZAP_STA = 1;
    movement.post();
    expectAllOrNothing(database, [&] {
        RekonstrukceKartyZap(database, "0000002", "001", "100001");
        return true;
    });
    EXPECT_THAT(audit(database), IsEmpty());
}

} // namespace
