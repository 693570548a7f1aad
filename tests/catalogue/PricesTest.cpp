/*
 * Checks that new sale prices or a new stock price revalue a card's stock in the journals, the
 * repricing lines and the header's sums, and how price letters and price lists are resolved. A
 * repricing test passes a header held in edit to PrecenKartu or PrecenKartuNC, then reads the
 * tables back through fresh objects, so it compares stored data. The fixture audits the database
 * when each repricing test ends.
 */
#include "StockFirm.h"

#include "catalogue/Prices.h"
#include "catalogue/Repricing.h"
#include "core/tables/Prices.h"
#include "core/tables/Repricing.h"
#include "support/firm/Faults.h"

using testing::ElementsAre;

namespace {

struct Repricing : FirmOnBothEngines {
    Repricing() {
        addItem(database, {.owned = 4, .shopStock = 10, .stockPrice = 40, .salePrice = 100});
        addVariant(database, {.variant = "02", .stockPrice = 50, .owned = 6});
        header.append();
        header.PRH_DO1 = firstNumber;
        header.post();
        header.edit();
        // Set after the last post, so it reaches the table only if the repricing stores the
        // header; sums() looks for it there.
        header.PRH_POP = "Jaro";
    }
    ~Repricing() override { EXPECT_BALANCED(database); }

    QStringList sums() { return rowsOf(PrecHlav(database), {"PRH_POP", "PRH_ZPC", "PRH_ZPP", "PRH_ZNC", "PRH_ZNP"}); }

    PrecHlav header{database};
    const Prices prices{120, 2, 3, 4, 105, 6, 7};
    const QStringList values{"DEN_IND", "DEN_OPE", "DEN_HPC", "DEN_HNC"};
};
ON_BOTH_ENGINES(Repricing);

TEST_P(Repricing, TheShopIsRevaluedAtPriceAAndTheRentalStoreAtE) {
    expectAllOrNothing(database, [&] { return PrecenKartu(station, header, frame, prices); });

    // The 10 shop pieces rise from 100 to 120, which makes 200. Variant 02 has none in the shop,
    // yet it gets a row with 0.
    EXPECT_THAT(rowsOf(Denik(database), values), ElementsAre("01|010|200|0", "02|010|0|0"));
    // The rental store goes by the fifth price, 105: 4 pieces make 20 and 6 make 30, together the
    // 50 in the header.
    EXPECT_THAT(rowsOf(DenikPujc(database), values), ElementsAre("01|010|20|0", "02|010|30|0"));
    EXPECT_THAT(
        rowsOf(PrecPol(database), {"PRP_KUS", "PRP_STP", "PRP_PS1", "PRP_PC1", "PRP_PC7", "PRP_NC1", "PRP_KDY"}),
        ElementsAre("10|4|100|120|7|40|10:30", "0|6|100|120|7|50|10:30"));
    EXPECT_THAT(sums(), ElementsAre("Jaro|200|50|0|0"));
    EXPECT_EQ(pricesOf(Sortiment(database)), prices);
    EXPECT_TRUE(header.isEditing());
}

/// The first posting of a card whose journal is empty rebuilds it, which reads it again.
TEST_P(Repricing, ReadsTheCardOnceForAllItsVariants) {
    EXPECT_TRUE(PrecenKartu(station, header, frame, prices));
    EXPECT_EQ(cardReads(database, [&] { EXPECT_TRUE(PrecenKartu(station, header, frame, prices)); }), 1);
}

TEST_P(Repricing, ANewStockPriceRevaluesOneVariant) {
    // The card has no variant 03, so there is nothing to revalue and the call fails.
    EXPECT_FALSE(PrecenKartuNC(station, header, frame, "03", 42));
    expectAllOrNothing(database, [&] { return PrecenKartuNC(station, header, frame, "01", 42); });

    // The rise from 40 to 42 makes 20 on the 10 shop pieces and 8 on the 4 rental ones; variant 02
    // stays at 50.
    EXPECT_THAT(rowsOf(Denik(database), values), ElementsAre("01|010|0|20"));
    EXPECT_THAT(rowsOf(DenikPujc(database), values), ElementsAre("01|010|0|8"));
    EXPECT_THAT(rowsOf(PrecPol(database), {"PRP_PS1", "PRP_PC1", "PRP_NS1", "PRP_NC1"}), ElementsAre("100|100|40|42"));
    EXPECT_THAT(sums(), ElementsAre("Jaro|0|0|20|8"));
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_SNC"}), ElementsAre("42", "50"));
}

TEST_P(Repricing, ARefusedRowIsReported) {
    const Fault fault(database, [](const QString& sql) { return sql.startsWith("INSERT") && sql.contains("dep0001"); });

    EXPECT_FALSE(PrecenKartu(station, header, frame, prices));
    EXPECT_THAT(messages.shown, ElementsAre("Nepotvrzen zápis do karty"));
}

using PriceLists = FirmTest;

TEST_F(PriceLists, ALetterSelectsThePriceAndWhetherItIncludesVat) {
    Sortiment item(database);
    item.append();
    item.SOR_PC1 = 1;
    item.SOR_PC6 = 6;
    item.SOR_PC7 = 7;
    // A letter past G, a small letter or a longer string gives 0 rather than an error.
    for (const auto& [letter, price] : {std::pair{"A", 1}, {"F", 6}, {"G", 7}, {"H", 0}, {"a", 0}, {"AB", 0}, {"", 0}})
        EXPECT_EQ(priceOf(item, letter), price) << letter;

    overwrite(Ceniky(database).CEN_DPH, true);
    EXPECT_EQ(priceModeOf(database, "C"), PriceMode::WithVat);
    EXPECT_EQ(priceModeOfFirstList(database), PriceMode::WithVat);
    EXPECT_EQ(priceModeOf(database, "X"), std::nullopt);
    EXPECT_EQ(warehousePriceMode(station), PriceMode::WithVat);
    station.configuration.priceMode = PriceMode::WithoutVat;
    // With no price list left, the mode comes from the station's configuration.
    database.execute(db::Sql("DELETE FROM") << Ceniky(database));
    EXPECT_EQ(warehousePriceMode(station), PriceMode::WithoutVat);
    // 121 with 21 % VAT inside is 121 / 1.21 = 100; a price without VAT passes unchanged.
    EXPECT_DOUBLE_EQ(netPrice(121, 21, PriceMode::WithVat), 100);
    EXPECT_EQ(netPrice(121, 21, PriceMode::WithoutVat), 121);
}

} // namespace
