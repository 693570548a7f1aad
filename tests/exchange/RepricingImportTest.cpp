/*
 * Imports price-change documents and checks the repricing they leave behind: a numbered header
 * with value differences, a line for each variant of a repriced card, journal rows, and the new
 * prices on the card. The fixture sets up stock in both the shop and the rental store, so that a
 * price change has a value in each. The tests feed XML to the import and compare tables, messages
 * and the number counter, and an audit of the books closes each test.
 */
#include "ExchangeFiles.h"

#include "core/tables/Counters.h"
#include "core/tables/Repricing.h"
#include "core/tables/Stock.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

QByteArray repricingFile(const QString& elements, const QString& version = "1.00") {
    return exchangeFile("Prc", elements, version);
}

/// Two cards of two variants each, at A 100 and E 50.
struct RepricingImport : ImportTest {
    RepricingImport() {
        addItem(database, {.card = "100001", .owned = 2, .shopStock = 3, .salePrice = 100});
        addVariant(database, {.card = "100001", .variant = "02", .owned = 1});
        addItem(database, {.card = "100002", .salePrice = 100});
        addVariant(database, {.card = "100002", .variant = "02", .owned = 4});
        overwrite(Sortiment(database).SOR_PC5, 50.0);
    }

    // Runs after each test of the fixture, so even a refused document must leave books that the
    // audit accepts.
    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    // Pads the counter to ten digits, the form in which headers, lines and journals hold the
    // number.
    QString lastNumber() { return Ciselnik(database).CIS_PRC.asText().rightJustified(10, '0'); }
};

TEST_P(RepricingImport, ALineRepricesTheCardThatItsDocumentLockedAndReadFirst) {
    addItem(database, {.card = "300001", .salePrice = 100}); // its journal agrees with its balance
    const auto sentFor = [&](int lines) {
        const QString line = R"(<POLOZKA KARTA="300001" PC1="%1" />)";
        QString elements;
        // Prices start at 101, so the first line of every document asks for 101 and the fourth for
        // 104.
        for (int at = 1; at <= lines; ++at)
            elements += line.arg(100 + at);
        return statementsSent(database, [&] { EXPECT_EQ(import(repricingFile(elements)), ImportEnd::ReadToEnd); });
    };
    // The order matters for the rows below: the one-line document moves the card from 100 to 101,
    // so the first line of the four-line document finds 101 and changes nothing, yet still writes
    // its row.
    const StatementsSent one = sentFor(1), four = sentFor(4);
    EXPECT_THAT(messages.take(), IsEmpty());
    expectTheCardReadOnceAndASavepointEachElement(one, four);
    // Each line reprices from the price that the line before it gave the card.
    EXPECT_THAT(rowsOf(PrecPol(database), {"PRP_KAV", "PRP_PS1", "PRP_PC1"}),
                ElementsAre("300001|100|101", "300001|101|101", "300001|101|102", "300001|102|103", "300001|103|104"));
}

TEST_P(RepricingImport, RepricesEveryVariantOntoARepricingOfItsOwn) {
    // The faults differ in weight: an unreadable attribute costs only its own value, while a line
    // without KARTA is left out whole. The unknown card 999999 and the seven-digit 1000019 are
    // passed over without a message.
    const QByteArray file = repricingFile(
        R"(<HLAVICKA DOKLAD="K-2024/17" VYSTAVENO="1.2.2024" POZNAMKA="Ceník&#x2E;" />)"
        R"(<POLOZKA KARTA="100001" PC1="110" PC2="100" PC3="3" PC4="2" PC5="40" PC6="2" PC7="2" DPH="21">)"
        R"(<VARIANTY><VARIANTA VAR="01" CNE="1" PO2="x" /></VARIANTY></POLOZKA>)"
        R"(<POLOZKA KARTA="999999" PC1="1" PC2="1" PC3="1" PC4="1" PC5="1" PC6="1" PC7="1" />)"
        R"(<POLOZKA KARTA="1000019" PC1="1" PC2="1" PC3="1" PC4="1" PC5="1" PC6="1" PC7="1" />)"
        R"(<POLOZKA KARTA="100002" PC1="120" PC2="x" PC4="5" PC5="60" PC6="2" PC7="2" BALENI="1,5" />)"
        R"(<POLOZKA PC1="1" />)");
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList({"Problem s dekodovanim Element=VARIANTA Name=PO2 Hodnota x",
                                            "Problem s dekodovanim Element=POLOZKA Name=PC2 Hodnota x",
                                            "Problem s dekodovanim Element=POLOZKA Name=BALENI Hodnota 1,5",
                                            "Problem se zápisem POLOZKA"}));

    // The header sums its lines. For the shop, 3 pieces times (110 - 100) give 30. For the rental
    // store, card 100001 gives (2 + 1) times (40 - 50) = -30 and card 100002 gives 4 times (60 -
    // 50) = 40, together 10.
    const QString number = lastNumber();
    EXPECT_THAT(rowsOf(PrecHlav(database), {"PRH_DO1", "PRH_DO2", "PRH_ZPC", "PRH_ZPP", "PRH_ZNC", "PRH_ZNP"}),
                ElementsAre(number + "|K-2024/17|30|10|0|0"));
    // The shop's stock is valued at price A, the rental store's at price E; a price that cannot be read, and one
    // that is missing, stay as they were.
    EXPECT_THAT(rowsOf(PrecPol(database), {"PRP_DO1", "PRP_KAV", "PRP_IND", "PRP_PS1", "PRP_PC1", "PRP_PC2", "PRP_PC3",
                                           "PRP_ZPC", "PRP_ZPP", "PRP_OPE"}),
                ElementsAre(number + "|100001|01|100|110|100|3|30|-20|010",
                            number + "|100001|02|100|110|100|3|0|-10|010", number + "|100002|01|100|120|100|2|0|0|010",
                            number + "|100002|02|100|120|100|2|0|40|010"));
    // Card 100002 keeps PC2 at 100 because x cannot be read, and PC3 at 2 because its line has
    // none.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_KAV", "SOR_PC1", "SOR_PC2", "SOR_PC3", "SOR_PC4", "SOR_PC5"}),
                ElementsAre("100001|110|100|3|2|40", "100002|120|100|2|5|60"));
    // Both journals get a row for each of the four variants, even where the value difference is 0.
    EXPECT_EQ(rowsOf(Denik(database), {"DEN_DOK", "DEN_OPE"}), QStringList(4, number + "|010"));
    EXPECT_EQ(rowsOf(DenikPujc(database), {"DEN_DOK", "DEN_OPE"}), QStringList(4, number + "|010"));

    // Each file is a repricing of its own.
    EXPECT_EQ(import(repricingFile(R"(<POLOZKA KARTA="100001" PC1="90" />)")), ImportEnd::ReadToEnd);
    // The second file starts from the 110 that the first one set, so 3 pieces times (90 - 110)
    // give -60. It has no HLAVICKA, so PRH_DO2 stays empty.
    EXPECT_THAT(rowsOf(PrecHlav(database), {"PRH_DO1", "PRH_DO2", "PRH_ZPC"}),
                ElementsAre(number + "|K-2024/17|30", lastNumber() + "||-60"));
    EXPECT_NE(lastNumber(), number);
}

TEST_P(RepricingImport, AnotherVersionWritesNothingNorTakesANumber) {
    // The snapshot is compared whole, so a number drawn from the counter would show up as a
    // difference too.
    const QStringList before = contentsOf(database);
    EXPECT_EQ(import(repricingFile(R"(<POLOZKA KARTA="100001" PC1="90" />)", "2.00")), ImportEnd::ReadToEnd);
    EXPECT_EQ(messages.take(), QStringList("Neplatný formát dat nebo jiná verze exportu ;"));
    EXPECT_EQ(contentsOf(database), before);
}

TEST_P(RepricingImport, AWholeDocumentOrNothing) {
    const QByteArray file = repricingFile(R"(<HLAVICKA DOKLAD="K-1" />)"
                                          R"(<POLOZKA KARTA="100001" PC1="110" PC5="40" />)"
                                          R"(<POLOZKA KARTA="100002" PC1="120" PC5="60" />)");
    // The callable reports whether the import read to the end, which is how the helper tells a
    // completed run from a broken one.
    expectAllOrNothing(database, [&] { return import(file) == ImportEnd::ReadToEnd; });
}

ON_BOTH_ENGINES(RepricingImport);

} // namespace
