/*
 * Checks what posting a warehouse line stores, and what it refuses when stock has changed since
 * the line was filled in. Draft takes a line through the editor's checks without posting it; post
 * then checks the stock again and writes the line, header and journal together. Between the two,
 * some tests let a second station issue or lend pieces.
 */
#include "catalogue/WarehouseLine.h"

#include "catalogue/StockFirm.h"
#include "support/firm/Faults.h"

using testing::ElementsAre;

namespace {

/// A numbered document at one station, with a line of frames that has passed the editor's checks.
template <class Header>
struct Draft {
    Draft(Station& station, const WarehouseRules& rules, int count) : header(station.database) {
        header.append();
        numberDocument(header, rules.series);
        lines.append();
        line.emplace(station, rules, header, lines);
        // The tests keep a single card with one variant, so freshly opened tables need no search.
        Sortiment item(station.database);
        Sklad variant(station.database);
        line->takeItem(item);
        line->takeVariant(variant);
        EXPECT_TRUE(line->takeCount(count));
    }

    Header header;
    DocumentLines lines;
    // Filled late, because it needs a numbered header and an appended line.
    std::optional<WarehouseLine> line;
};

} // namespace

struct WarehouseLines : FirmOnBothEngines {
    WarehouseLines() { addItem(database, {.owned = 5}); }
};

TEST_P(WarehouseLines, ALineAndItsHeaderAreStoredTogetherOrNotAtAll) {
    Draft<VydejkyPujc> slip(station, issueSlipRules, 2);
    slip.header.HLA_DO2 = "OBJ-7";
    expectAllOrNothing(database, [&] { return slip.line->post(); });

    // 2 pieces make 1200 at 600 and 2000 at 1000. HLA_DO2, only set in memory before, went in with
    // the line.
    EXPECT_THAT(rowsOf(VydejkyPujc(database), {"HLA_DO2", "HLA_NCA", "HLA_PCA"}), ElementsAre("OBJ-7|1200|2000"));
    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_OPE", "DEN_KUS"}), ElementsAre("002|-2"));
    EXPECT_TRUE(slip.header.isEditing());
    EXPECT_BALANCED(database);
}

/// The first posting of a card whose journal is empty rebuilds it, which reads it again.
TEST_P(WarehouseLines, ALineReadsItsCardOnce) {
    EXPECT_TRUE(Draft<VydejkyPujc>(station, issueSlipRules, 1).line->post());
    Draft<VydejkyPujc> slip(station, issueSlipRules, 2);
    EXPECT_EQ(cardReads(database, [&] { EXPECT_TRUE(slip.line->post()); }), 1);
}

TEST_P(WarehouseLines, OnlyOneStationGetsTheLastPieces) {
    const auto other = secondStation();
    // Both drafts pass while 5 pieces are there; the other station's 3 leave 2, too few for
    // either.
    Draft<VydejkyPujc> slip(station, issueSlipRules, 4);
    Draft<VratkyPujc> supplierReturn(station, supplierReturnRules, 4);
    EXPECT_TRUE(Draft<VydejkyPujc>(*other, issueSlipRules, 3).line->post());

    EXPECT_FALSE(slip.line->post());
    EXPECT_FALSE(supplierReturn.line->post());
    EXPECT_EQ(messages.take(), QStringList(2, "Na skladě Brelinda je pouze 2 kusů !"));
    EXPECT_EQ(slip.header.HLA_NCA, 0);
    EXPECT_BALANCED(database);
}

TEST_P(WarehouseLines, PiecesLentMeanwhileCanBeReturnedToTheSupplierButNotIssued) {
    addCustomer(database);
    Draft<VydejkyPujc> slip(station, issueSlipRules, 4);
    Draft<VratkyPujc> supplierReturn(station, supplierReturnRules, 4);
    // Of 5 pieces 2 are now lent, so 3 are free. The slip goes by the free ones and is refused;
    // the return goes by all 5 and leaves 1 owned and -1 free.
    ASSERT_TRUE(ZapisPohybuZap(*secondStation(), lending(2)));

    EXPECT_FALSE(slip.line->post());
    EXPECT_THAT(messages.take(), ElementsAre("Na skladě Brelinda je pouze volných3 kusů !"));
    EXPECT_TRUE(supplierReturn.line->post());
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_MAJ", "SOR_VOL"}), ElementsAre("1|-1"));
    EXPECT_BALANCED(database);
}

ON_BOTH_ENGINES(WarehouseLines);
