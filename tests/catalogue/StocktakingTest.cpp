/*
 * Follows a stocktaking of the rental store from entering and counting cards to its closing, and
 * checks the stored lines, the journal and the header's sums. A card gets one line with its owned,
 * lent and counted pieces, plus a row for each variant. A line's difference is counted plus lent
 * less owned, times its price, and HLA_PCA holds the total. A closing that posts writes surpluses
 * and shortages to the journal and sets HLA_EDT, after which the document cannot be closed again.
 */
#include "catalogue/Stocktaking.h"

#include "catalogue/CardMaintenance.h"
#include "catalogue/StockFirm.h"
#include "core/NumberSeries.h"
#include "core/tables/Stocktaking.h"
#include "support/firm/Faults.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto bolt = "100002";

/// Frames: 10 owned in two variants, "01" of 2 pieces at 600 and "02" of 8 at 500, and 2 of them lent.
struct Stocktakings : FirmOnBothEngines {
    // header is declared before lines, which works on that same object: a count shows at once in
    // header.HLA_PCA.
    Stocktakings() : header(database), lines(station, header) {
        addItem(database, {.owned = 2});
        addVariant(database, {.variant = "02", .stockPrice = 500, .owned = 8});
        addItem(database, {.card = bolt, .name = "Šroub", .owned = 3, .salePrice = 10});
        addCustomer(database);
        EXPECT_TRUE(ZapisPohybuZap(station, lending(2)));
        header.append();
        numberDocument(header, &Ciselnik::CIS_ISP);
    }

    // Adds up the stored lines afresh, to compare with the sum kept in the header. It takes every
    // line in the table, so it fits only a database with one stocktaking.
    double sumOfDifferences() {
        InvePolPujc line(database);
        double sum = 0;
        for (const InvePolPujc& row : db::each(line))
            sum += row.IPO_DIP;
        return sum;
    }

    InveHlavPujc header;
    StocktakingLines lines;
};

} // namespace

TEST_P(Stocktakings, ACardEntersWithItsVariantsAndIsCountedByAdditionAndReplacement) {
    expectAllOrNothing(database, [&] { return lines.enter(frame); });
    EXPECT_TRUE(lines.enter(frame)); // once there, it stays as it is
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_KAV", "IPO_PC1", "IPO_STA", "IPO_PUJ", "IPO_SKL", "IPO_DAN"}),
                ElementsAre("100001|1000|10|2|0|21"));
    EXPECT_THAT(rowsOf(InveSklPujc(database), {"IPS_KAV", "IPS_IND", "IPS_SKL", "IPS_NC1"}),
                ElementsAre("100001|01|2|600", "100001|02|8|500"));
    // Nothing is counted yet: (0 + 2 lent - 10 owned) × 1000 = -8000.
    EXPECT_EQ(header.HLA_PCA, -8000);

    expectAllOrNothing(database, [&] { return lines.count(frame, 3, Counting::Adds); });
    EXPECT_TRUE(lines.count(frame, 4, Counting::Adds));
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_SKL"}), ElementsAre("7"));
    EXPECT_EQ(header.HLA_PCA, sumOfDifferences());
    expectAllOrNothing(database, [&] { return lines.count(frame, 5, Counting::Replaces); });
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_SKL"}), ElementsAre("5"));
    // The 7 counted so far give way to 5: (5 + 2 - 10) × 1000 = -3000.
    EXPECT_EQ(header.HLA_PCA, -3000);
    EXPECT_EQ(header.HLA_PCA, sumOfDifferences());
    EXPECT_FALSE(lines.count(bolt, 1, Counting::Adds)); // not in the stocktaking
    EXPECT_TRUE(header.isEditing());
}

TEST_P(Stocktakings, ACountMayTakeBackPiecesCountedTooManyButLeavesNoLineBelowZero) {
    ASSERT_TRUE(lines.enter(frame));
    const QStringList entered = contentsOf(database);
    // Either count would leave the line below zero, so it is refused and the database stays as it
    // was.
    EXPECT_FALSE(lines.count(frame, -5, Counting::Adds));
    EXPECT_FALSE(lines.count(frame, -1, Counting::Replaces));
    EXPECT_EQ(contentsOf(database), entered);

    ASSERT_TRUE(lines.count(frame, 3, Counting::Adds));
    EXPECT_TRUE(lines.count(frame, -2, Counting::Adds));
    // 3 - 2 leaves 1, from which 2 more cannot be taken; the line keeps its 1.
    EXPECT_FALSE(lines.count(frame, -2, Counting::Adds));
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_SKL"}), ElementsAre("1"));
    EXPECT_TRUE(lines.count(frame, -1, Counting::Adds));
    EXPECT_TRUE(lines.count(frame, 0, Counting::Replaces));
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_SKL"}), ElementsAre("0"));
    EXPECT_EQ(header.HLA_PCA, sumOfDifferences());
    EXPECT_THAT(messages.take(), ElementsAre("Počet -5 nelze zapsat: fyzický stav by byl záporný (nyní 0 ks).",
                                             "Počet -1 nelze zapsat: fyzický stav by byl záporný (nyní 0 ks).",
                                             "Počet -2 nelze zapsat: fyzický stav by byl záporný (nyní 1 ks)."));
}

TEST_P(Stocktakings, AnImportOfAllItemsAddsOnlyTheMissingCards) {
    ASSERT_TRUE(lines.enter(frame));
    ASSERT_TRUE(lines.count(frame, 9, Counting::Adds));
    int entered = 0;
    // entered is assigned on every run, so afterwards it holds the result of the last one. Only
    // the bolt is new, hence 1.
    expectAllOrNothing(database, [&] { return (entered = lines.importItems(StocktakingImport::AllItems, {})) > 0; });
    EXPECT_EQ(entered, 1);
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_KAV", "IPO_PC1", "IPO_SKL"}),
                ElementsAre("100001|1000|9", "100002|10|0"));
    EXPECT_EQ(header.HLA_TYP.get(), "002");
    // The frames give (9 + 2 - 10) × 1000 = 1000 and the uncounted bolt (0 - 3) × 10 = -30,
    // together 970.
    EXPECT_EQ(header.HLA_PCA, sumOfDifferences());
    EXPECT_EQ(rowsOf(InveSklPujc(database), {"IPS_KAV"}).size(), 3);
}

TEST_P(Stocktakings, AnImportOfAProducerOrAKindTakesItsCardsAtPriceA) {
    // Both cards now have 900 here, unlike the 1000 and 10 that lines show in the other tests, so
    // the result tells which price the import took.
    overwrite(Sortiment(database).SOR_PC1, 900.0);
    Sortiment item(database);
    ASSERT_TRUE(item.findForUpdate(item.KAV, bolt));
    item.SOR_VYR = "V01";
    item.SOR_DRU = "D02";
    item.post();

    EXPECT_EQ(lines.importItems(StocktakingImport::OfProducer, "V01"), 1);
    EXPECT_EQ(header.HLA_TYP.get(), "001");
    // The bolt is of this kind too, but it came in with its producer, and a card already there is
    // not counted again.
    EXPECT_EQ(lines.importItems(StocktakingImport::OfKind, "D02"), 0);
    EXPECT_EQ(lines.importItems(StocktakingImport::OfKind, "000"), 1);
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_KAV", "IPO_PC1"}), ElementsAre("100002|900", "100001|900"));
    EXPECT_EQ(header.HLA_PCA, sumOfDifferences());
}

TEST_P(Stocktakings, AClosingTakesAShortageFromTheLowestVariantUpAndValuesItAtTheirStockPrices) {
    ASSERT_TRUE(lines.enter(frame));
    ASSERT_TRUE(lines.count(frame, 5, Counting::Adds)); // 8 should stand in the store
    ASSERT_TRUE(lines.enter(bolt));
    ASSERT_TRUE(lines.count(bolt, 4, Counting::Adds)); // one more than the books
    expectAllOrNothing(database, [&] { return lines.close(StocktakingClosing::Post); });

    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_KAV", "DEN_IND", "DEN_OPE", "DEN_KUS"}),
                testing::IsSupersetOf({"100001|01|010|-2", "100001|02|010|-1", "100002|01|010|1"}));
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_KAV", "SOR_MAJ"}), ElementsAre("100001|7", "100002|4"));
    // Variant 01 gives its 2 pieces at 600, 02 the remaining one at 500, and the extra bolt adds
    // 600: -1200 - 500 + 600 = -1100. HLA_D22 is 21 % of that, -231.
    EXPECT_THAT(rowsOf(InveHlavPujc(database), {"HLA_NCA", "HLA_Z22", "HLA_D22", "HLA_EDT"}),
                ElementsAre("-1100|-1100|-231|Ano"));
    messages.take(); // those of the failed runs
    EXPECT_BALANCED(database);
}

TEST_P(Stocktakings, AStocktakingClosedByAnotherStationIsNotClosedAgain) {
    ASSERT_TRUE(lines.enter(frame));
    ASSERT_TRUE(lines.count(frame, 5, Counting::Adds));
    const QString number = header.HLA_DO1;
    {
        const std::unique_ptr<Station> other = secondStation();
        InveHlavPujc theirs(other->database);
        ASSERT_TRUE(theirs.find(theirs.DO1, number));
        theirs.edit();
        StocktakingLines closing(*other, theirs);
        expectAllOrNothing(other->database, [&] { return closing.close(StocktakingClosing::Post); });
    }
    messages.take(); // those of the failed runs
    // Taken after the first closing: the four refused ones below must change nothing.
    const QStringList closed = contentsOf(database);

    // The header as this station's window still holds it in edit, and as a routine reads it afresh.
    EXPECT_FALSE(lines.close(StocktakingClosing::Post));
    // The refusal above came although this copy was read before the other station closed, so close
    // has to go by the stored state.
    header.cancel();
    ASSERT_TRUE(header.find(header.DO1, number));
    for (const StocktakingClosing mode :
         {StocktakingClosing::Refresh, StocktakingClosing::RefreshAndPost, StocktakingClosing::Post})
        EXPECT_FALSE(lines.close(mode));
    EXPECT_THAT(messages.take(), ElementsAre("Inventura je již uzavřena.", "Inventura je již uzavřena.",
                                             "Inventura je již uzavřena.", "Inventura je již uzavřena."));
    EXPECT_EQ(contentsOf(database), closed);
    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_IND", "DEN_OPE", "DEN_KUS"}),
                testing::IsSupersetOf({"01|010|-2", "02|010|-1"}));
    EXPECT_BALANCED(database);
}

TEST_P(Stocktakings, ACardDeletedSinceItWasCountedIsPassedByAndTheRestCloses) {
    ASSERT_TRUE(lines.enter(frame));
    ASSERT_TRUE(lines.count(frame, 5, Counting::Adds));
    ASSERT_TRUE(lines.enter(bolt));
    ASSERT_TRUE(lines.count(bolt, 4, Counting::Adds));
    ASSERT_TRUE(KartaDelete(database, bolt)); // never moved: its card and variants go, its line stays
    messages.take();

    // The bolt's line has no card left to post to. The frames still close: 8 expected and 5 found
    // leave 3 short, taken as 2 and 1.
    expectAllOrNothing(database, [&] { return lines.close(StocktakingClosing::RefreshAndPost); });
    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_KAV", "DEN_IND", "DEN_OPE", "DEN_KUS"}),
                testing::IsSupersetOf({"100001|01|010|-2", "100001|02|010|-1"}));
    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_KAV"}), testing::Not(testing::Contains(bolt)));
    EXPECT_TRUE(header.HLA_EDT);
    EXPECT_BALANCED(database);
}

TEST_P(Stocktakings, ARefreshBringsTheBooksUpToDateAndTheSecondModePostsAgainstThem) {
    ASSERT_TRUE(lines.enter(frame));
    ASSERT_TRUE(lines.count(frame, 8, Counting::Adds));
    // Variant 03 and one more loan come after the count, so the stored line is out of date: it has
    // 10 owned and 2 lent, the books 14 and 3.
    addVariant(database, {.variant = "03", .stockPrice = 400, .owned = 4});
    ASSERT_TRUE(ZapisPohybuZap(station, lending(1)));

    expectAllOrNothing(database, [&] { return lines.close(StocktakingClosing::Refresh); });
    // Refresh brings in the owned pieces and the new variant but leaves the lent count at 2, so
    // HLA_PCA becomes (8 + 2 - 14) × 1000 = -4000.
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_STA", "IPO_PUJ"}), ElementsAre("14|2"));
    EXPECT_THAT(rowsOf(InveSklPujc(database), {"IPS_IND", "IPS_SKL"}), ElementsAre("01|2", "02|8", "03|4"));
    EXPECT_EQ(header.HLA_PCA, -4000);
    // A mere refresh keeps the document open, which lets it be closed again below.
    EXPECT_FALSE(header.HLA_EDT);

    expectAllOrNothing(database, [&] { return lines.close(StocktakingClosing::RefreshAndPost); });
    // 14 owned, 3 lent: 11 should stand where 8 were found; the lent piece leaves HLA_PCA alone.
    EXPECT_THAT(rowsOf(InvePolPujc(database), {"IPO_STA", "IPO_PUJ"}), ElementsAre("14|3"));
    EXPECT_EQ(header.HLA_PCA, -4000);
    // The 3 missing pieces use up variant 01 and take one of 02. By the earlier lent count of 2,
    // there would be 4 missing.
    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_IND", "DEN_OPE", "DEN_KUS"}),
                testing::IsSupersetOf({"01|010|-2", "02|010|-1"}));
    EXPECT_TRUE(header.HLA_EDT);
    EXPECT_BALANCED(database);
}

TEST_P(Stocktakings, AShortageThatNoVariantCanTakeIsLeftAndNamed) {
    ASSERT_TRUE(lines.enter(frame));
    ASSERT_TRUE(lines.count(frame, 0, Counting::Adds)); // 8 missing, yet only 8 are left unlent in the two variants
    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::issue, -5, 600, "02")));

    // Post works from the line as entered, still 8 short, while variant 02 has 8 - 5 = 3 left. 01
    // gives 2 and 02 gives 3, so 3 stay unposted; the document closes all the same.
    EXPECT_TRUE(lines.close(StocktakingClosing::Post));
    EXPECT_THAT(messages.take(), ElementsAre("Schodek nelze celý odepsat:\nKarta 100001: neodepsáno -3 ks"));
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_KAV", "SKL_IND", "SKL_STP"}),
                ElementsAre("100001|01|0", "100001|02|0", "100002|01|3"));
    EXPECT_TRUE(header.HLA_EDT);
    EXPECT_BALANCED(database);
}

TEST_P(Stocktakings, AVariantWhoseStockWentBelowZeroGivesNothingToAShortage) {
    ASSERT_TRUE(lines.enter(frame));
    ASSERT_TRUE(lines.count(frame, 0, Counting::Adds)); // 8 missing
    ASSERT_TRUE(ZapisPohybuVarPuj(station, moving(JournalOperation::issue, -12, 600, "02")));

    // Variant 02 stands at 8 - 12 = -4. Only 01 gives, 2 of the 8 missing, and 6 are left over.
    EXPECT_TRUE(lines.close(StocktakingClosing::Post));
    // Taking from the negative stock of 02 would show as a positive 010 row, so each 010 row has
    // to be negative.
    for (const QString& row : rowsOf(DenikPujc(database), {"DEN_OPE", "DEN_KUS"}))
        EXPECT_FALSE(row.startsWith("010|") && !row.startsWith("010|-")) << row.toStdString();
    EXPECT_THAT(messages.take(), ElementsAre("Schodek nelze celý odepsat:\nKarta 100001: neodepsáno -6 ks"));
    EXPECT_BALANCED(database);
}

ON_BOTH_ENGINES(Stocktakings);
