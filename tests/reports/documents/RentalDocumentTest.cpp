/*
 * Prints rental contracts, rental returns and the check sheet of one branch, and compares their
 * rows, titles, logos and page breaks. The fixture fills a contract header and a return header
 * alike and leaves both unposted, and the two printing methods read these buffers together with
 * the shared `lines`. Notes and firm texts come from the database, where a test saves them before
 * it prints. What differs between the two documents is therefore due to the kind of document and
 * not to its data.
 */
#include "reports/documents/RentalDocument.h"

#include "Documents.h"
#include "core/DocumentTexts.h"
#include "core/Notes.h"
#include "reports/rental/StateListings.h"

#include <QBuffer>

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

// Sets up one customer, one branch and one card with a weight. Cards that a test uses beyond that
// one are unknown unless it adds them itself.
struct RentalPrint : DocumentPrintTest {
    RentalPrint() {
        addCustomer(database);
        addBranch(database);
        addItem(database, {.weight = 12.345});
        station.user.phone = "541 111";
        // The list type is spelled out because the two addresses have different types, from which
        // no common element type could be deduced. Neither header is posted, so a test can assign
        // to its fields without calling edit() first.
        for (RentalHeader* header : std::initializer_list<RentalHeader*>{&contract, &takenBack}) {
            header->append();
            header->HLA_DO1 = number;
            header->HLA_DO2 = "X-42";
            header->HLA_ODB = "0000002";
            header->HLA_ODP = "002";
            header->HLA_DVS = QDate(2024, 3, 14);
            header->HLA_DRV = "Dvořák";
            header->HLA_SPZ = "1B2 3456";
        }
    }

    Printed printedContract() { return pagesOf(rentalContract(station, contract, lines)); }
    Printed printedReturn() { return pagesOf(rentalReturn(station, takenBack, lines)); }

    // Adds one row of ten rented pieces for the fixture's customer, with `count` of them marked as
    // coming back. The card need not exist, which the check sheet test makes use of.
    void mark(const QString& branch, const QString& card, double count) {
        SkladPujc state(database);
        state.append();
        state.SKL_EXT = "0000002";
        state.SKL_POS = branch;
        state.SKL_KAV = card;
        state.SKL_NAC = "Rám lešení";
        state.SKL_STA = 10;
        state.SKL_KUS = count;
        state.post();
    }

    // The whole last row of a return; on a contract the user's phone and email follow it.
    const QString footer = "Brelinda Vytištěno dne 15.03.2024 v 10:30:45, vypracoval(a) Správce";
    Pujcky contract{database};
    ZapVratky takenBack{database};
};

// Card 100001 weighs 12.345 kg, so 2.5 pieces make 30.8625, printed as 30,863. Card 100002 does
// not exist: it shows a question mark and its price of 1000 and adds nothing to the total weight.
TEST_F(RentalPrint, AContractWeighsItsLinesAndShowsAPriceOnlyForAMissingCard) {
    addLines(2);
    saveNote(database, number, {"Odvoz vlastní"});
    saveDocumentText(database, TextNumber::Contract, {numbered("Podmínka", 8), 9});
    const Printed printed = printedContract();
    printed.screenshot("contract");
    EXPECT_EQ(printed.pageCount(), 1);
    EXPECT_THAT(
        printed.lines(),
        IsSupersetOf({"Vlastník: | IČO: | 12345678 | Doklad číslo | 0000000007", "639 00 Brno | Konst.symbol: | 0008",
                      "Jméno řidiče: | Dvořák", "Objednávka | X-42 | SPZ dopravce: | 1B2 3456",
                      "100001 | Rám lešení | 12,345 | 2,5", "100002 | Rám lešení | ? | 2,5 | 1000,00",
                      "Celková hmotnost zápůjčky | 30,863", "Odvoz vlastní", "Podmínka 8", "Dne :14.03.2024 | Dne :"}));
    EXPECT_EQ(printed.lines().back(), footer + ",tel: 541 111,email:");
}

// Both firm texts are saved, so a mix-up of the two would show. The last seven rows are compared
// exactly, which leaves no room for the contract's text, a weight or a question mark among them.
TEST_F(RentalPrint, AReturnHasNoWeightsAndItsOwnTextAndSignatures) {
    addLines(2);
    saveDocumentText(database, TextNumber::Contract, {{"K zápůjčce"}, 9});
    saveDocumentText(database, TextNumber::Return, {{"K vratce"}, 9});
    const Printed printed = printedReturn();
    printed.screenshot("rental-return");
    EXPECT_THAT(printed.lines(), Contains("Vlastník: | IČO: | 12345678 | Vratka číslo | 0000000007"));
    EXPECT_THAT(
        printed.lines().last(7),
        ElementsAre("Karta | Název položky | Kusy | Cena nájmu/kus/den", "100001 | Rám lešení | 2,5",
                    "100002 | Rám lešení | 2,5", "K vratce",
                    "Vratku přijal, razítko a podpis : | Vratku vydal, razítko a podpis :", "Dne : | Dne :", footer));
}

TEST_F(RentalPrint, TheInstallationVariantChoosesTitleAndLogo) {
    QImage logo(300, 100, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    // The buffer writes straight into the station's logo, so the logo holds the bytes of a BMP
    // file, as a loaded one would.
    QBuffer file(&station.logo);
    logo.save(&file, "BMP");

    struct Case {
        int variant;
        QString number, contractTitle, returnTitle;
        double logoEnd = 0;
    };
    // Differs from `number` in its third digit. In variant 2 this turns both titles into those of
    // the manual records, while in variant 0 the usual titles stay.
    const QString manual = "0030000007";
    // `logoEnd` is the right edge of the logo on the page, and 0 means that no picture is
    // expected. In variant 1 no title is drawn, so the first text on the page is already the
    // owner's caption.
    for (const Case& each : std::vector<Case>{
             {0, manual, "Doklad o zápůjčce z Brelinda Brno", "Doklad o vrácení zápůjčky z Brelinda Brno"},
             {1, number, "Vlastník:", "Vlastník:"},
             {2, number, "Doklad o zápůjčce z Brelinda Brno", "Doklad o vrácení zápůjčky z Brelinda Brno"},
             {2, manual, "Příjem do ruční evidence Brelinda Brno", "Výdej z ruční evidence Brelinda Brno"},
             {3, number, "Zápůjčka z Brelinda", "Vratka zápůjčky", 12},
             {4, number, "Zápůjčka z Brelinda", "Vratka zápůjčky", 12},
             {5, number, "Zápůjčka z Brelinda", "Vratka zápůjčky", 12},
             {6, number, "Zápůjčka z Brelinda", "Vratka zápůjčky", 6},
             {9, number, "Zápůjčka z Brelinda", "Vratka zápůjčky", 12}}) {
        SCOPED_TRACE(each.variant);
        station.configuration.userRequestType = each.variant;
        contract.HLA_DO1 = each.number;
        takenBack.HLA_DO1 = each.number;
        // Copied, because the printout is a temporary that is gone after this statement and a
        // reference into its pages would dangle.
        const print::Page page = printedContract().document.pages.front();
        EXPECT_EQ(page.texts.front().text, each.contractTitle);
        EXPECT_DOUBLE_EQ(page.pictures.empty() ? 0 : page.pictures.front().area.right(), each.logoEnd);
        EXPECT_EQ(printedReturn().document.pages.front().texts.front().text, each.returnTitle);
    }
    // The loop has left the last variant, 9, in force, so this picture shows a page with the logo.
    printedContract().screenshot("contract-logo");
}

// The contract lacks its payer and the return its branch. Each stops at its own message, and the
// messages come in the order of the two calls below.
TEST_F(RentalPrint, AnUnknownCustomerOrBranchIsToldAndNothingIsDrawn) {
    contract.HLA_ODB = "0000009";
    takenBack.HLA_ODP = "009";
    EXPECT_TRUE(printedContract().document.isBlank());
    EXPECT_TRUE(printedReturn().document.isBlank());
    EXPECT_THAT(messages.shown, ElementsAre("Nelzeleny údaje o plátci", "Nelzeleny údaje o odběrateli"));
}

TEST_F(RentalPrint, LinesNotesAndTextGoOnUnderTheNumberAndLoseNoWord) {
    addLines(60);
    saveNote(database, number, numbered("Poznámka", 60));
    // Each of the 35 lines repeats a word 17 times, 153 characters in all, too wide for one row at
    // size 12. The rows therefore wrap, and the check further down counts words, 35 * 17, instead
    // of rows.
    saveDocumentText(database, TextNumber::Contract, {QStringList(35, QString("podmínky ").repeated(17)), 12});
    const Printed printed = printedContract();
    printed.screenshot("contract-long");
    printedReturn().screenshot("rental-return-long");
    EXPECT_EQ(printed.lines(1).back(), "Pokračování na další staně");
    // Page 2 and page 3 go on under different headings, so each is checked by itself.
    EXPECT_EQ(printed.lines(2).front(), "Doklad o zápůjčce - pokračování 0000000007");
    EXPECT_EQ(printed.lines(3).front(), "Pokračování zápůjčky 0000000007");
    EXPECT_EQ(printed.text().count("Poznámka"), 60);
    EXPECT_EQ(printed.text().count("podmínky"), 35 * 17);
    expectComplete(printed);
}

TEST_F(RentalPrint, DocumentsOfAnyLengthAreComplete) {
    saveNote(database, number, {"Odvoz vlastní"});
    saveDocumentText(database, TextNumber::Contract, {numbered("Podmínka", 4), 9});
    // Each round adds one line to those already there, so the page break moves down by one row at
    // a time and every length from 1 to 120 is tried, including those where the signature box just
    // fails to fit.
    for (int count = 1; count <= 120; ++count) {
        SCOPED_TRACE(count);
        addLines(1);
        for (const Printed& printed : {printedContract(), printedReturn()}) {
            expectComplete(printed);
            EXPECT_TRUE(printed.lines().back().startsWith(footer));
        }
    }
}

// Card 100002 exists but has nothing marked, so it gets no row. Card 100003 gets no row either,
// yet its 4 pieces count: 2.5 + 4 + 1 = 7.5, printed as 8. The 9 pieces of branch 001 stay out of
// both the rows and the total.
TEST_F(RentalPrint, TheCheckSheetListsWhatOneBranchHasMarked) {
    addItem(database, {.card = "100002"});
    addItem(database, {.card = "ZB0001"});
    mark("002", "100001", 2.5);
    mark("002", "100002", 0);
    mark("002", "100003", 4); // its card is gone
    mark("002", "ZB0001", 1);
    mark("001", "100001", 9);
    const Printed printed = pagesOf(returnCheckSheet(database, "0000002", "002"));
    printed.screenshot("check-sheet");
    EXPECT_THAT(printed.lines(),
                ElementsAre("Kontrolní podklady k příjmu - 15.03.2024  v 10:30", "Číslo Stavby", "Účet stavy",
                            "Název odběratele Stavby Novák", "Název stavby Stavba Sever",
                            "Karta | Název položky | Půjčeno mj | Vrací se mj.", "100001 | Rám lešení | 10 | 2,5",
                            "ZB0001 | Rám lešení | 10 | 1", "Celkem vráceno mj. | 8"));
}

} // namespace
