#include "ExchangeFiles.h"

#include "core/tables/Stock.h"
#include "exchange/MasterData.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;

namespace {

QByteArray itemsFile(const QString& elements, const QString& version = "1.00") {
    return exchangeFile("Sor", elements, version);
}

QStringList fieldsOf(Attributes attributes) {
    QStringList fields;
    for (const Attribute& attribute : attributes)
        fields << attribute.field;
    return fields;
}

struct ItemImport : ImportTest {
    /// Every card and variant as the file carries them, and what a new variant starts with.
    QStringList items() {
        QStringList fields = fieldsOf(cardAttributes);
        QStringList rows = rowsOf(Sortiment(database), fields);
        fields = fieldsOf(variantAttributes);
        fields << "SKL_POC"
               << "SKL_STA"
               << "SKL_POP"
               << "SKL_STP";
        rows << rowsOf(Sklad(database), fields);
        return rows;
    }

    void editCard(const QString& card, const std::function<void(Sortiment&)>& change) {
        Sortiment item(database);
        ASSERT_TRUE(item.findForUpdate(item.KAV, card));
        change(item);
        item.post();
    }

    void removeItems() {
        database.execute(db::Sql("DELETE FROM") << Sklad(database));
        database.execute(db::Sql("DELETE FROM") << Sortiment(database));
    }
};

TEST_P(ItemImport, BringsBackWhatTheExportWroteButTheStockAndNeverChangesACardThatIsThere) {
    addItem(database, {.card = "100001", .name = "Lešení „Žluťoučké“ <&>", .owned = 5, .shopStock = 2});
    editCard("100001", [](Sortiment& item) {
        item.SOR_POZ = "  s mezerami  ";
        item.SOR_EAN = "8591234567890";
        item.SOR_KDO = "AB/1";
        item.SOR_PLO = 2.5;
        item.SOR_MIN = 4.0;
        item.SOR_SLE = 12.5;
        item.SOR_OTV = 7308.4;
        item.SOR_BAL = 4;
        item.SOR_KOM = true;
        item.SOR_PPO = QDate(2024, 3, 15);
        item.SOR_PC7 = 2.75;
    });
    addVariant(database, {.card = "100001", .variant = "100", .stockPrice = 12.5, .owned = 3});
    // A card past "Z99999", with its numbers empty.
    addItem(database, {.card = "ZA0001", .name = "Podpěra", .isStockItem = false});
    {
        Sklad variant(database);
        ASSERT_TRUE(variant.findForUpdate(variant.KAV, "ZA0001", "01"));
        variant.SKL_SNC.clear();
        variant.SKL_MEN = "EUR";
        variant.SKL_KUR = 25.3;
        variant.SKL_POZ = "Ř";
        variant.post();
    }
    const QByteArray file = itemsDocument(station, "Export");

    // What comes back: the cards and variants without their stock, a note without its blanks at either end, and
    // the file's fallbacks for the empty numbers.
    // A flag that was never set comes back as "Ne".
    editCard("100001", [](Sortiment& item) {
        item.SOR_POZ = "s mezerami";
        item.SOR_OLD = false;
    });
    editCard("ZA0001", [](Sortiment& item) {
        item.SOR_OLD = false;
        item.SOR_KOM = false;
        item.SOR_PLO = 0.001;
        item.SOR_OTV = 0.01;
        item.SOR_MIN = 0.0;
        item.SOR_SLE = 0.0;
    });
    {
        Sklad variant(database);
        ASSERT_TRUE(variant.findForUpdate(variant.KAV, "ZA0001", "01"));
        variant.SKL_SNC = 0.01;
        variant.post();
    }
    const Sklad variants(database);
    overwrite(variants.SKL_POC, 0.0);
    overwrite(variants.SKL_STA, 0.0);
    overwrite(variants.SKL_POP, db::Value());
    overwrite(variants.SKL_STP, db::Value());
    const QStringList before = items();
    removeItems();

    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList());
    EXPECT_EQ(items(), before);

    // A second time, every key is there already: a card that has changed since keeps what it has.
    editCard("100001", [](Sortiment& item) { item.SOR_NAC = "Jinak"; });
    const QStringList changed = items();
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_EQ(items(), changed);
}

TEST_P(ItemImport, ReadsEachValueAsItsAttributeSaysAndTakesNothingFromTheElementBefore) {
    addItem(database, {.card = "100001", .name = "Stávající"});
    const QByteArray file = itemsFile(
        R"(<KARTA KAV="100001" NAC="Nový" PC1="1" />)"
        R"(<VARIANTA KAV="100001" IND="02" SNC="5" POZ="poznámka" />)"
        R"(<KARTA KAV="200001" NAC="  Deska&#x2E;  " PC1="zz" PC2="1,5" EAN="123" SKL="Ano" OLD="Ne" KOM="True" )"
        R"(PLO="x" MIN="2,5" SLE="abc" OTV="" PPO="30.12.1899" BAL="3" OBJ="0,25" VYR="V/1" />)"
        R"(<KARTA KAV="2000019" NAC="Delší číslo" />)"
        R"(<KARTA KAV="200002" SKL="ano" KOM="Ano" PPO="" />)"
        R"(<VARIANTA KAV="999999" IND="000" SNC="x" KUR="" />)"
        R"(<VARIANTA KAV="200002" />)"
        R"(<KARTA NAC="Bez čísla" />)");
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList({"Problem s dekodovanim Element=KARTA Name=PC1 Hodnota zz",
                                            "Problem se zápisem VARIANTA", "Problem se zápisem KARTA"}));

    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_KAV", "SOR_NAC", "SOR_PC1"}),
                ElementsAre("100001|Stávající|1000", "200001|Deska.|", "200002||"));
    Sortiment item(database);
    ASSERT_TRUE(item.find(item.KAV, "200001"));
    EXPECT_EQ(item.SOR_PC2.get(), 1.5);
    EXPECT_EQ(item.SOR_EAN.asText(), "123");
    EXPECT_TRUE(item.SOR_SKL.get());
    EXPECT_FALSE(item.SOR_OLD.get());
    EXPECT_TRUE(item.SOR_KOM.get());
    EXPECT_EQ(item.SOR_PLO.get(), 0.001);
    EXPECT_EQ(item.SOR_MIN.get(), 0);
    EXPECT_EQ(item.SOR_SLE.get(), 0);
    EXPECT_EQ(item.SOR_OTV.get(), 0.01);
    EXPECT_TRUE(item.SOR_PPO.isEmpty());
    EXPECT_EQ(item.SOR_BAL.value().toInt(), 3);
    EXPECT_EQ(item.SOR_OBJ.get(), 0.25);
    EXPECT_EQ(item.SOR_VYR.asText(), "V/1");
    ASSERT_TRUE(item.find(item.KAV, "200002"));
    EXPECT_TRUE(item.SOR_EAN.isEmpty()) << "nothing passes from one card to the next";
    EXPECT_TRUE(item.SOR_POZ.isEmpty()) << "nor from a variant to a card";
    EXPECT_FALSE(item.SOR_SKL.get());
    EXPECT_FALSE(item.SOR_KOM.get());
    EXPECT_TRUE(item.SOR_OBJ.isEmpty());

    // A variant comes in whether or not its card does, with its index as it stands.
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_KAV", "SKL_IND", "SKL_SNC", "SKL_POZ", "SKL_STA"}),
                ElementsAre("100001|01|600||0", "100001|02|5|poznámka|0", "999999|000|0,01||0"));
}

TEST_P(ItemImport, ACardThatCannotBeStoredIsLeftOutAloneAmongRowsStoredManyToAStatement) {
    QString elements;
    for (int card = 1; card <= 120; ++card)
        elements += QString(R"(<KARTA KAV="%1" BAL="%2" /><VARIANTA KAV="%1" IND="01" />)")
                        .arg(300000 + card)
                        .arg(card == 60 ? "40000" : "1");
    EXPECT_EQ(import(itemsFile(elements)), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList("Problem se zápisem KARTA"));
    const QStringList cards = rowsOf(Sortiment(database), {"SOR_KAV"});
    EXPECT_EQ(cards.size(), 119);
    EXPECT_FALSE(cards.contains("300060"));
    EXPECT_TRUE(cards.contains("300061"));
    EXPECT_EQ(rowsOf(Sklad(database), {"SKL_KAV"}).size(), 120) << "a variant comes without its card";
}

TEST_P(ItemImport, AnotherVersionWritesNothing) {
    const QStringList before = contentsOf(database);
    EXPECT_EQ(import(itemsFile(R"(<KARTA KAV="200001" />)", "2.00")), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList("Neplatný formát dat nebo jiná verze exportu ;"));
    EXPECT_EQ(contentsOf(database), before);
}

TEST_P(ItemImport, AWholeDocumentOrNothing) {
    const QByteArray file = itemsFile(R"(<KARTA KAV="200001" NAC="První" />)"
                                      R"(<VARIANTA KAV="200001" IND="01" SNC="5" />)"
                                      R"(<KARTA KAV="200002" NAC="Druhá" />)"
                                      R"(<VARIANTA KAV="200002" IND="01" />)");
    expectAllOrNothing(database, [&] { return import(file) == ImportEnd::ReadToEnd; });
}

ON_BOTH_ENGINES(ItemImport);

} // namespace
