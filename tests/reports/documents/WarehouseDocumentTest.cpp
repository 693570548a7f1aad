/*
 * Prints an issue slip, a receipt, a delivery and a supplier return, and compares the text that
 * lands on the pages. The fixture appends one header of each kind, and a test then changes fields
 * on these objects, adds lines or saves a note before it calls printed(). A printed row is
 * compared as one string with " | " between its cells. Printing happens anew on each call and may
 * show a message, so the number of calls matters wherever the messages are compared.
 */
#include "reports/documents/WarehouseDocument.h"

#include "Documents.h"
#include "core/Notes.h"

namespace {

using testing::ElementsAre;
using testing::IsSupersetOf;

const QString captions = "Karta | Název zboží | PC/Kus | Kusy | PC Celkem | NC/kus | NC Celkem";

struct WarehousePrint : DocumentPrintTest {
    WarehousePrint() {
        addUnit(database);
        addSupplier(database);
        // The four headers get the same document number, so a note saved under that number matches
        // each of them, and a difference in printing notes comes from the kind of document.
        for (WarehouseHeader* header : std::initializer_list<WarehouseHeader*>{&slip, &receipt, &delivery, &refund}) {
            header->append();
            header->HLA_DO1 = number;
            header->HLA_DO2 = "X-42";
            header->HLA_DAT = QDate(2024, 3, 15);
            header->HLA_TYP = "001";
            // These totals deliberately differ from what the sample line adds up to (1500,00 and
            // 2500,00), so a printed 11,00 and 22,00 can only have come from the header.
            header->HLA_NCA = 11;
            header->HLA_PCA = 22;
        }
        // Slip and receipt name the other unit in HLA_ORG, delivery and return name the supplier
        // in HLA_ODB. HLA_DAT, HLA_DVY and HLA_DDO hold three different days, so that a printed
        // date tells which field it came from.
        slip.HLA_ORG = "0002";
        slip.HLA_DVY = QDate(2024, 3, 14);
        receipt.HLA_ORG = "0002";
        receipt.HLA_DVY = QDate(2024, 3, 14);
        delivery.HLA_ODB = "000003";
        delivery.HLA_DDO = QDate(2024, 3, 13);
        refund.HLA_ODB = "000003";
    }

    // The parameter is a template so that warehouseDocument receives the concrete header type and
    // not the base WarehouseHeader.
    Printed printed(const auto& header) { return pagesOf(warehouseDocument(header, lines)); }

    VydejkyPujc slip{database};
    PrijemkyPujc receipt{database};
    DodavkyPujc delivery{database};
    VratkyPujc refund{database};
};

TEST_F(WarehousePrint, AnIssueSlipShowsItsPartnersLinesStoredTotalsAndNotes) {
    addLines(1);
    saveNote(database, number, {"Odvoz vlastní"});
    // Belongs to another document number. ElementsAre below lists every row in order, so this text
    // turning up would fail the test.
    saveNote(database, "0000000008", {"Cizí"});
    printed(slip).screenshot("issue-slip");
    EXPECT_THAT(printed(slip).lines(),
                ElementsAre("Výdej na jiný sklad číslo : 0000000007",
                            "Pobočka výdej | 0001 Půjčovna Brno | Pobočka příjem | 0002 Sklad Sever",
                            testing::ResultOf([](const QString& line) { return line.left(11); }, "Vídeňská 12"),
                            testing::_, "Objednávka | X-42 | Přijato dne", "Vydáno dne | 14.03.2024",
                            "Typ výdeje | 001 Převod na jiný sklad", captions,
                            "100001/01 | Rám lešení | 1000,00 | 2,5 | 2500,00 | 600,00 | 1500,00",
                            "Celkový součet hodnoty v NC | 11,00", "Celkový součet hodnoty v PC | 22,00",
                            "Odvoz vlastní",
                            "Zboží vydal, razítko a podpis : | Zboží přijal, razítko a podpis :", "Dne : | Dne :"));
}

TEST_F(WarehousePrint, TheOtherThreeHaveTitlesAndPartnersOfTheirOwn) {
    addLines(3);
    saveNote(database, number, {"Odvoz vlastní"});
    printed(receipt).screenshot("receipt");
    printed(delivery).screenshot("delivery");
    printed(refund).screenshot("supplier-return");
    EXPECT_THAT(printed(receipt).lines(),
                IsSupersetOf({"Příjemka z jiného skladu číslo : 0000000007", "Příjemka | 0000000007 | Výdejka | X-42",
                              "Přijato dne | 15.03.2024 | Vydáno dne | 14.03.2024",
                              "Typ příjmu | 001 Převod z jiného skladu", "Odvoz vlastní"}));
    // The delivery takes its receiving day from HLA_DDO (13 March), where the receipt above prints
    // HLA_DAT (15 March).
    EXPECT_THAT(printed(delivery).lines(), IsSupersetOf({"Příjem od dodavatele do majetku číslo : 0000000007",
                                                         "Dodavatel | Ocel Kladno | Pobočka příjem | Půjčovna Brno",
                                                         "Faktura | X-42 | Přijato dne | 13.03.2024"}));
    EXPECT_THAT(printed(refund).lines(), IsSupersetOf({"Vratka zboží dodavateli : 0000000007",
                                                       "Dodavatel | Ocel Kladno | Pobočka výdej | 0001 Půjčovna Brno",
                                                       "Dod.list. | X-42 | Přijato dne"}));
    // Pages count from 1, so 0 means the text is on no page: a delivery does not print its note,
    // although one is saved under its number.
    EXPECT_EQ(printed(delivery).pageOf("Odvoz vlastní"), 0);
}

TEST_F(WarehousePrint, AnUnknownOrMissingTypeOrUnitEndsTheDocumentButAnUnknownSupplierDoesNot) {
    delivery.HLA_ODB = "999999";
    // Index 1 is the row right after the title. With an unknown supplier the partner rows are
    // gone, but the table still follows, and no message is added to those compared at the end.
    EXPECT_EQ(printed(delivery).lines().at(1), captions);

    // Two types times two documents give the first four messages expected below; a receipt reports
    // the same wording as a slip. Only the title row is left of each.
    for (const QString type : {"777", ""}) {
        slip.HLA_TYP = type;
        receipt.HLA_TYP = type;
        EXPECT_EQ(printed(slip).lines().size(), 1);
        EXPECT_EQ(printed(receipt).lines().size(), 1);
    }
    // The type must be valid again, or the slip would still fail on it and not on the unit, which
    // gives the fifth message.
    slip.HLA_TYP = "001";
    slip.HLA_ORG = "9999";
    EXPECT_EQ(printed(slip).lines().size(), 1);
    EXPECT_THAT(messages.shown, ElementsAre("Nenalezen typ výdeje", "Nenalezen typ výdeje", "Nenalezen typ výdeje",
                                            "Nenalezen typ výdeje", "Nenalezeno číslo pobočky v org0000"));
}

TEST_F(WarehousePrint, EachKindBreaksItsPagesInItsOwnWay) {
    addLines(90);
    saveNote(database, number, numbered("Poznámka", 50));
    printed(slip).screenshot("issue-slip-long");
    printed(receipt).screenshot("receipt-long");
    printed(delivery).screenshot("delivery-long");
    // The return goes straight on with item rows, the delivery repeats the captions, and the
    // receipt puts a continuation heading above them.
    EXPECT_TRUE(printed(refund).lines(2).front().contains("Rám lešení"));
    EXPECT_EQ(printed(delivery).lines(2).front(), captions);
    EXPECT_EQ(printed(receipt).lines(1).back(), "Strana 1 | Datum 15.03.2024 10:30");
    EXPECT_THAT(printed(receipt).lines(2).first(2), ElementsAre("Pokračování příjemky 0000000007", captions));
    // The slip announces the next page in its last row and opens that page with a heading. All 50
    // note rows must survive the breaks.
    EXPECT_EQ(printed(slip).lines(2).back(), "Pokračování na další staně");
    EXPECT_EQ(printed(slip).lines(3).front(), "Pokračování výdejky 0000000007");
    EXPECT_EQ(printed(slip).lines().filter("Poznámka").size(), 50);
}

TEST_F(WarehousePrint, DocumentsOfAnyLengthAreComplete) {
    saveNote(database, number, {"Odvoz vlastní"});
    for (int count = 1; count <= 120; ++count) {
        SCOPED_TRACE(count);
        // Lines pile up over the loop, so pass 40 prints 40 of them. Going up by one moves the end
        // of the table through every position on a page, where a total could be lost or the two
        // totals split.
        addLines(1);
        for (const Printed& pages : {printed(slip), printed(receipt), printed(delivery), printed(refund)}) {
            expectComplete(pages);
            EXPECT_EQ(pages.pageOf("hodnoty v NC"), pages.pageOf("hodnoty v PC"));
        }
    }
}

} // namespace
