/*
 * Checks that the four functions that narrow a line table to one document keep all of its cards
 * and none of its neighbours'. One template fills each table with the same rows, so the table, its
 * document field and its card field are passed in as arguments.
 */
#include "catalogue/LineRanges.h"

#include "support/firm/Firm.h"

using testing::ElementsAre;

namespace {

/// Adds lines to documents "1", "2" and "3", and gives the cards that `narrow` leaves of the second.
template <class Lines, class Base>
QStringList cardsInRange(db::Database& database, void (*narrow)(Lines&, const QString&), db::Text Base::*document,
                         db::Text Base::*card) {
    Lines lines(database);
    // Document 2 lies between 1 and 3, so a range too wide on either side picks up an extra 5. Its
    // own cards start with a digit or with Č, which lies outside A to Z.
    for (const auto& [number, code] : {std::pair{"2", "Č1"}, {"1", "5"}, {"2", "5"}, {"3", "5"}, {"2", "0-1"}}) {
        lines.append();
        lines.*document = number;
        lines.*card = code;
        lines.post();
    }
    narrow(lines, "2");
    QStringList cards;
    // Reading starts without a first move, so `narrow` must leave the cursor on the first line of
    // a range that is not empty.
    do
        cards << lines.*card;
    while (lines.next());
    return cards;
}

using LineRanges = FirmTest;

TEST_F(LineRanges, HoldEveryCardOfTheDocumentHoweverItIsSpelt) {
    const auto all = ElementsAre("0-1", "5", "Č1");
    EXPECT_THAT(cardsInRange(database, GetDokladInventuraPujc, &InvePolPujc::IPO_DO1, &InvePolPujc::IPO_KAV), all);
    EXPECT_THAT(cardsInRange(database, GetDokladInventura, &InvePol::IPO_DO1, &InvePol::IPO_KAV), all);
    EXPECT_THAT(cardsInRange(database, GetDokladObjed, &ObjPol::BLO_DOK, &ObjPol::BLO_KAV), all);
    EXPECT_THAT(cardsInRange(database, GetDokladBlokace, &BlokacePolozky::BLO_DOK, &BlokacePolozky::BLO_KAV), all);
}

} // namespace
