/*
 * Imports warehouse documents into the rental store and checks the books they produce: type Vyd
 * becomes a receipt from another unit, type Dod a delivery from a supplier. The header is matched
 * to a partner and takes a number from its own series, then each line posts to the journal, the
 * variant's stock and the header's totals. A bad line is left out alone, whereas an unknown
 * partner, another version or an unusable number series leaves out the whole document. The tests
 * compare messages and rows, and most of them finish with an audit of the books.
 */
#include "ExchangeFiles.h"

#include "catalogue/Postings.h"
#include "core/tables/Counters.h"
#include "core/tables/Firm.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "exchange/StockState.h"
#include "platform/system/Clock.h"
#include "platform/text/Strings.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A document of the type with its header's attributes and a line for each of `lines`, as our files are written.
QByteArray document(const QString& type, const QString& header, const QStringList& lines,
                    const QString& version = "1.00") {
    // The header and the lines are inserted as they are, so callers pass attributes already
    // escaped. The text is encoded in Windows-1250 although the declaration says UTF-8.
    QString text = R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                   "\r\n<DOKLAD TYP=\"" +
                   type + "\"  VERZE=\"" + version + "\" >\r\n  <HLAVICKA " + header +
                   ">\r\n  </HLAVICKA>\r\n  <POLOZKY>\r\n";
    for (const QString& line : lines)
        text += "    <POLOZKA " + line + ">\r\n    </POLOZKA>\r\n";
    return text::toWindows1250(text + "  </POLOZKY>\r\n</DOKLAD>");
}

// In the receipt, DOKLAD ends up in HLA_DO2, STOCK_SOURCE in HLA_ORG and UCEL in HLA_TYP. The date
// does not come through: the receipt bears the day of import.
const QString slipHeader =
    R"(DOKLAD="0000000004" VYSTAVENO="15.03.2024" STOCK_SOURCE="0002" STOCK_DESTINATION="0001" UCEL="034")";
// The invoice number has twelve characters and HLA_DO2 keeps the first ten, FV-2024-04. DODAVATEL
// is only the beginning of a company number.
const QString deliveryHeader = R"(DODAVATEL="1234" FAKTURA="FV-2024-0417" FAKTCENA="1234,5" DOKLAD="7" )"
                               R"(VYSTAVENO="15.03.2024" POZNAMKA="Dodávka&#x2E;")";

/// Ten frames of one variant, bought at 600 and sold at 1000; another unit; two suppliers, of whom "1234" finds the
/// first by its company number.
struct WarehouseImport : ImportTest {
    WarehouseImport() {
        addItem(database, {.owned = 10});
        addUnit(database);
        addSupplier(database, {.code = "000004", .name = "Ocel Ostrava"});
        addSupplier(database);
        // Both series start from 0, so the first receipt and the first delivery each get
        // 0000000001.
        for (auto series : {&Ciselnik::CIS_PPU, &Ciselnik::CIS_PPD})
            overwrite(data.ffCiselnik.*series, QString("0"));
        // Both numbers begin with 1234. Supplier 000004 was added first, so finding 000003 does
        // not rest on the order of insertion.
        for (const auto& [code, number] : {std::pair{"000003", "12345678"}, {"000004", "12349999"}}) {
            Dodavatele supplier(database);
            EXPECT_TRUE(supplier.findForUpdate(supplier.KOD, code));
            supplier.DOD_ICO = number;
            supplier.post();
        }
    }

    // Lists document, operation, variant, quantity and value of each rental journal row. Operation
    // 003 marks receipts here and 001 deliveries.
    QStringList journal() {
        return rowsOf(DenikPujc(database), {"DEN_DOK", "DEN_OPE", "DEN_IND", "DEN_KUS", "DEN_HPC"});
    }
};

TEST_P(WarehouseImport, AnIssueSlipBecomesAReceiptAtTheCardsOwnPrices) {
    // The six lines cover the ways to name a variant: an existing one, a card number with a
    // seventh digit that still finds 100001, zeros among blanks that ask for a new variant, an
    // unknown card, an unknown variant, and no variant at all.
    const QByteArray file = document(
        "Vyd", slipHeader,
        {R"(KARTA="100001" VARIANTA="01" NAZEV="Jin&#xE9;" NC1="7" PC1="5" DPH="21" KUSY="2,5")",
         R"(KARTA="1000019" VARIANTA="01" NC1="7" PC1="5" KUSY="3,5")",
         R"(KARTA="100001" VARIANTA=" 000 " NC1="55,5" PC1="5" KUSY="-1")", R"(KARTA="999999" VARIANTA="01" KUSY="1")",
         R"(KARTA="100001" VARIANTA="07" KUSY="1")", R"(KARTA="100001" KUSY="1")"});
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Karta 999999 není v sortimentu ", "Karta 100001/07 není ve skladu ",
                                             "Karta 100001 není ve skladu "));
    // Sales value is 2000 + 4000 - 1000 = 5000 at the card's price of 1000, not the file's PC1 of
    // 5. Cost is 6 times 600 minus 55.5, that is 3544.5, because the existing variant keeps its
    // own 600 and the file's NC1 counts just for the new one.
    EXPECT_THAT(rowsOf(PrijemkyPujc(database),
                       {"HLA_DO1", "HLA_DO2", "HLA_ORG", "HLA_TYP", "HLA_NAC", "HLA_PCA", "HLA_NCA", "HLA_DO3"}),
                ElementsAre("0000000001|0000000004|0002|034|Sklad Sever|5000|3544,5|"));
    const PrijemkyPujc receipt(database);
    EXPECT_EQ(receipt.HLA_DAT.get(), sys::today());
    EXPECT_EQ(receipt.HLA_DVY.get(), sys::today());
    // Halves go to the even neighbour, and a quantity below 0 posts as the file says.
    EXPECT_THAT(journal(),
                ElementsAre("0000000001|003|01|2|2000", "0000000001|003|01|4|4000", "0000000001|003|02|-1|-1000"));
    // Stock goes from 10 to 10 + 2 + 4 = 16. The new variant starts at -1 and also receives a
    // currency and a rate.
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND", "SKL_SNC", "SKL_STP", "SKL_MEN", "SKL_KUR"}),
                ElementsAre("01|600|16||", "02|55,5|-1|CZK|1"));

    // A second time it is a second receipt, and its new variant follows the last.
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    messages.take();
    EXPECT_THAT(rowsOf(PrijemkyPujc(database), {"HLA_DO1"}), ElementsAre("0000000001", "0000000002"));
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND"}), ElementsAre("01", "02", "03"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(WarehouseImport, AStockStateComesInAsAReceiptFromTheUnitThatWroteIt) {
    addVariant(database, {.variant = "A01", .stockPrice = 7.5, .owned = 5});
    data.ffVlastnik.edit();
    // The firm poses as unit 0002 while it writes the document, so that the import finds the
    // source among the known units.
    data.ffVlastnik.VLA_JED = "0002";
    data.ffVlastnik.post();
    EXPECT_EQ(import(stockStateDocument(station, StockOf::RentalStore, {})), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), IsEmpty());
    // The cost is 10 times 600 plus 5 times 7.5, that is 6037.5. The type 001 comes from the UCEL
    // that a stock state carries.
    EXPECT_THAT(rowsOf(PrijemkyPujc(database), {"HLA_DO2", "HLA_ORG", "HLA_TYP", "HLA_NCA"}),
                ElementsAre("0000000000|0002|001|6037,5"));
    // The firm receives its own stock once more, so both quantities double.
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND", "SKL_STP"}), ElementsAre("01|20", "A01|10"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(WarehouseImport, ADeliverysLinesTakeWhatTheyLackFromTheLineBefore) {
    // Card prices now include tax, so 1210 with 21 percent is 1000 net.
    overwrite(data.ffCeniky.CEN_DPH, true);
    overwrite(data.ffSortiment.SOR_PC1, 1210.0);
    // The second line takes card and variant from the first, the third takes variant 01, and the
    // fourth takes its quantity. The last takes card 100001 from the fourth, so a line that was
    // turned down still passes its values on.
    const QByteArray file =
        document("Dod", deliveryHeader,
                 {R"(KARTA="100001" VARIANTA="01" NC1="500" KUSY="3")", R"(KUSY="2")", R"(KARTA="555555" KUSY="1")",
                  R"(KARTA="100001" VARIANTA="09")", R"(VARIANTA="00" NC1="80" KUSY="1")"});
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Karta 555555/01 není v sortimentu ", "Karta 100001/09 není ve skladu "));
    // Six pieces at 1210 give 7260. The cost is 5 times 600 plus 80 for the new variant, that is
    // 3080.
    EXPECT_THAT(
        rowsOf(DodavkyPujc(database), {"HLA_DO1", "HLA_DO2", "HLA_ODB", "HLA_NAC", "HLA_FAC", "HLA_PCA", "HLA_NCA"}),
        ElementsAre("0000000001|FV-2024-04|000003|Ocel Kladno|1234,5|7260|3080"));
    EXPECT_EQ(DodavkyPujc(database).HLA_DDO.get(), sys::today());
    // Net in the journal, gross in the header; the file's stock price counts only for the new variant.
    EXPECT_THAT(journal(),
                ElementsAre("0000000001|001|01|3|3000", "0000000001|001|01|2|2000", "0000000001|001|02|1|1000"));
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND", "SKL_SNC"}), ElementsAre("01|600", "02|80"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(WarehouseImport, AnElementWithoutWhatItNeedsIsLeftOutAndTheHeaderStays) {
    // These lines lack the card, lack the quantity, have one that is no number, and have one of
    // ten digits.
    const QByteArray file =
        document("Vyd", slipHeader,
                 {R"(VARIANTA="01" KUSY="1")", R"(KARTA="100001" VARIANTA="01")",
                  R"(KARTA="100001" VARIANTA="01" KUSY="dva")", R"(KARTA="100001" VARIANTA="01" KUSY="9999999999")"});
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Problem se zápisem POLOZKA", "Problem se zápisem POLOZKA",
                                             "Problem s dekodovanim Element=POLOZKA Name=KUSY Hodnota dva",
                                             "Problem se zápisem POLOZKA"));
    // The receipt keeps its number, but its total stays empty because no line was posted.
    EXPECT_THAT(rowsOf(PrijemkyPujc(database), {"HLA_DO1", "HLA_PCA"}), ElementsAre("0000000001|"));
    EXPECT_THAT(journal(), IsEmpty());

    // A delivery's first line has no line before it.
    EXPECT_EQ(import(document("Dod", deliveryHeader, {R"(KUSY="1")", R"(KARTA="100001" VARIANTA="01" KUSY="")"})),
              ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Problem se zápisem POLOZKA", "Problem se zápisem POLOZKA"));
    EXPECT_THAT(rowsOf(DodavkyPujc(database), {"HLA_DO1"}), ElementsAre("0000000001"));
}

TEST_P(WarehouseImport, ALineThatFailsOtherwiseIsLeftOutWithItsReason) {
    // The card's variants are used up: the one after "999" does not fit the three places of the index.
    for (const char* index : {"100", "999"})
        addVariant(database, {.variant = index});
    // The next index after 999 would be 1000. The second line names an existing variant and posts
    // as usual.
    const QByteArray file = document(
        "Vyd", slipHeader, {R"(KARTA="100001" VARIANTA="00" KUSY="1")", R"(KARTA="100001" VARIANTA="01" KUSY="2")"});
    EXPECT_EQ(import(file), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Osetreni vyjimky\nKarta 100001 již nemá volné číslo varianty."));
    EXPECT_THAT(journal(), ElementsAre("0000000001|003|01|2|2000"));
    EXPECT_THAT(rowsOf(Sklad(database), {"SKL_IND"}), ElementsAre("01", "100", "999"));
    EXPECT_THAT(audit(database), IsEmpty());
}

// Runs each refusal against one snapshot of the database, taken once because every case must leave
// it unchanged. The snapshot would also reveal a number used up. The messages quote the file's
// value as it stands, so an empty or blank one leaves just its spaces.
TEST_P(WarehouseImport, APartnerThatIsNotOursLeavesTheWholeDocumentOut) {
    const QString line = R"(KARTA="100001" VARIANTA="01" KUSY="1")";
    const struct {
        QByteArray file;
        const char* message;
    } cases[] = {
        {document("Vyd", R"(DOKLAD="1" STOCK_SOURCE="0009")", {line}),
         "Jednotka 0009 není v přehledu vnitřních jednotek "},
        {document("Vyd", R"(DOKLAD="1" STOCK_SOURCE="")", {line}), "Jednotka  není v přehledu vnitřních jednotek "},
        {document("Vyd", R"(DOKLAD="1" STOCK_SOURCE="00021")", {line}),
         "Jednotka 00021 není v přehledu vnitřních jednotek "},
        {document("Dod", R"(DODAVATEL="")", {line}), "IČO  nenalezeno "},
        {document("Dod", R"(DODAVATEL=" ")", {line}), "IČO   nenalezeno "},
        {document("Dod", R"(DODAVATEL="1235")", {line}), "IČO 1235 nenalezeno "},
        {document("Dod", R"(DODAVATEL="123456789")", {line}), "IČO 123456789 nenalezeno "},
        {document("Vyd", slipHeader, {line}, "2.00"), "Neplatný formát dat nebo jiná verze exportu ;"},
    };
    const QStringList before = contentsOf(database);
    for (const auto& [file, message] : cases) {
        EXPECT_EQ(import(file), ImportEnd::ReadToEnd) << message;
        EXPECT_THAT(messages.take(), ElementsAre(message));
        EXPECT_EQ(contentsOf(database), before) << message;
    }
}

TEST_P(WarehouseImport, ADocumentThatCannotBeNumberedIsLeftOutAsItsTypeSays) {
    // Neither series can be counted on from x, so both kinds of document fail before anything is
    // written.
    for (auto series : {&Ciselnik::CIS_PPU, &Ciselnik::CIS_PPD})
        overwrite(data.ffCiselnik.*series, QString("x"));
    const QStringList before = contentsOf(database);
    const QStringList lines{R"(KARTA="100001" VARIANTA="01" KUSY="1")"};
    const QString reason = "\nČíselná řada neobsahuje platné číslo (\"x\"). Opravte ji v nastavení číselných řad.";
    EXPECT_EQ(import(document("Vyd", slipHeader, lines)), ImportEnd::ReadToEnd);
    // The reason is the same for both types, and only the first line of the message names the kind
    // of document.
    EXPECT_THAT(messages.take(), ElementsAre("Problém s importem příjemky" + reason));
    EXPECT_EQ(import(document("Dod", deliveryHeader, lines)), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(), ElementsAre("Problém s importem dodávky" + reason));
    EXPECT_EQ(contentsOf(database), before);
}

TEST_P(WarehouseImport, AReceiptOrADeliveryIsWrittenWholeOrNotAtAll) {
    // One line posts to an existing variant and the other creates a new one, so a broken run could
    // leave traces in more tables.
    const QStringList lines{R"(KARTA="100001" VARIANTA="01" KUSY="2")", R"(KARTA="100001" VARIANTA="00" KUSY="1")"};
    for (const QByteArray& file : {document("Vyd", slipHeader, lines), document("Dod", deliveryHeader, lines)}) {
        expectAllOrNothing(database, [&] { return import(file) == ImportEnd::ReadToEnd; });
        messages.take();
    }
    // Each file's rows stand once, so no broken attempt left any behind. The delivery's new
    // variant is 03 because the receipt has already made 02, and each type counts from its own
    // series.
    EXPECT_THAT(journal(), ElementsAre("0000000001|003|01|2|2000", "0000000001|003|02|1|1000",
                                       "0000000001|001|01|2|2000", "0000000001|001|03|1|1000"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(WarehouseImport, ALinePostsOnTheCardThatItsDocumentLockedAndReadFirst) {
    addItem(database, {.card = "200001"}); // its journal agrees with its balance, so no posting rebuilds it
    const QString line = R"(KARTA="200001" VARIANTA="01" KUSY="2")";
    for (const auto& [type, header] : {std::pair{"Vyd", slipHeader}, {"Dod", deliveryHeader}}) {
        SCOPED_TRACE(type);
        // Sends a document with the given number of equal lines and returns the statements it
        // took. Comparing one line with four separates the cost of a line from the cost of the
        // document.
        const auto sentFor = [&](int lines) {
            return statementsSent(database, [&] {
                EXPECT_EQ(import(document(type, header, QStringList(lines, line))), ImportEnd::ReadToEnd);
            });
        };
        const StatementsSent one = sentFor(1), four = sentFor(4);
        EXPECT_THAT(messages.take(), IsEmpty());
        expectTheCardReadOnceAndASavepointEachElement(one, four);
    }
    // Two types, each with 1 + 4 lines, make 10 rows.
    EXPECT_EQ(rowsOf(DenikPujc(database), {"DEN_KAV"}).size(), 10);
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(WarehouseImport, ALineThatFailsHalfWrittenGoesBackAloneAndTheNextBuildsOnTheBooks) {
    const QStringList lines(3, R"(KARTA="100001" VARIANTA="01" KUSY="2")");
    const QString headerTable = PrijemkyPujc(database).name();
    int headerWrites = 0;
    // The second line has written its journal row, its variant and its card when its header's totals fail.
    database.setStatementHook([&](const QString& sql) {
        if (sql.startsWith("UPDATE") && sql.contains(headerTable) && ++headerWrites == 2) throw Error("Disk je plný");
    });
    EXPECT_EQ(import(document("Vyd", slipHeader, lines)), ImportEnd::ReadToEnd);
    // The hook refers to local variables of this test, so it has to go before they do.
    database.setStatementHook({});
    EXPECT_THAT(messages.take(), ElementsAre(QString(lineFailed) + "\nDisk je plný"));
    EXPECT_THAT(journal(), ElementsAre("0000000001|003|01|2|2000", "0000000001|003|01|2|2000"));
    // Two lines of 2 pieces remain: 4 times 1000 and 4 times 600. The totals would be off if the
    // third line built on figures left over from the second.
    EXPECT_THAT(rowsOf(PrijemkyPujc(database), {"HLA_PCA", "HLA_NCA"}), ElementsAre("4000|2400"));
    // The card's balance is 10 + 2 + 2 = 14, without the line that was taken back.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_MAJ"}), ElementsAre("14"));
    EXPECT_THAT(audit(database), IsEmpty());
}

ON_BOTH_ENGINES(WarehouseImport);

} // namespace
