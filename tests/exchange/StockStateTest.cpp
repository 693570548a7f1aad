/*
 * Writes stock and issue slips as XML documents for another unit and checks them byte for byte. A
 * stock state lists the variants on hand in one of the two stores, while an issue slip gathers the
 * journal lines posted under the slip's number. The last fixture saves a slip through a file
 * dialog and checks what the user is asked, what lands on disk and what survives a failure.
 * Expected texts are built in full and converted to Windows-1250, since the documents are compared
 * as bytes.
 */
#include "exchange/StockState.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/tables/Firm.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/files/Files.h"
#include "platform/text/Error.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

struct StockState : FirmTest {};

TEST_F(StockState, ListsTheVariantsInStockOfTheRentalStoreOrOfTheShop) {
    data.ffVlastnik.edit();
    // The owner's unit is the source of both STOCK_ attributes, and the export also stores it in
    // the station.
    data.ffVlastnik.VLA_JED = "0007";
    data.ffVlastnik.post();
    addItem(database, {.card = "100001", .name = "Rám 2.5", .owned = 12, .stockPrice = 1234.5, .salePrice = 99.999});
    addVariant(database, {.card = "100001", .variant = "A01", .stockPrice = 7, .owned = 5, .shopStock = 2.5});
    // This variant has no quantity in either store, so neither list may contain it.
    addVariant(database, {.card = "100001", .variant = "02", .stockPrice = 7});
    addItem(database, {.card = "100002", .name = "Zlom", .owned = 0, .shopStock = 3});
    {
        // A variant whose card is gone is no stock to carry over.
        Sklad orphan(database);
        orphan.append();
        orphan.SKL_KAV = "100009";
        orphan.SKL_IND = "01";
        orphan.SKL_STP = 4;
        orphan.SKL_STA = 4;
        orphan.post();
    }
    // A value other than the owner's 0007, so that the check after the export proves it was
    // replaced.
    station.warehouse = "0001";

    // Both documents carry the count 5 although each lists two lines. It equals the variant rows
    // set up above, with the empty variant and the orphan among them.
    const QString header = R"(  <HLAVICKA DOKLAD="0000000000" STOCK_SOURCE="0007" STOCK_DESTINATION="0007" UCEL="001" )"
                           R"(POCET_POLOZEK="5">)";
    auto document = [&](const QStringList& items) {
        QStringList lines{R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
                          R"(<DOKLAD TYP="Vyd"  VERZE="1.00" >)", header, "  </HLAVICKA>", "  <POLOZKY>"};
        for (const QString& item : items)
            lines << "    <POLOZKA " + item + ">"
                  << "    </POLOZKA>";
        lines << "  </POLOZKY>"
              << "</DOKLAD>";
        return text::toWindows1250(lines.join("\r\n"));
    };
    // Names are encoded twice: the full stop in 2.5 first becomes a hex reference, and then
    // writing the attribute turns its & into &amp;. Prices are rounded to two places, so 99.999
    // appears as 100,00, and quantities here have three.
    EXPECT_EQ(
        stockStateDocument(station, StockOf::RentalStore, {}),
        document({
            R"(KARTA="100001" VARIANTA="01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="1234,50" PC1="100,00" DPH="21" KUSY="12,000")",
            R"(KARTA="100001" VARIANTA="A01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="7,00" PC1="100,00" DPH="21" KUSY="5,000")",
        }));
    EXPECT_EQ(station.warehouse, "0007");
    // The same variant A01 appears with its shop quantity 2.5 instead of the 5 that the rental
    // store holds. Card 100002 shows up only here, because it has nothing in the rental store.
    EXPECT_EQ(
        stockStateDocument(station, StockOf::Shop, {}),
        document({
            R"(KARTA="100001" VARIANTA="A01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="7,00" PC1="100,00" DPH="21" KUSY="2,500")",
            R"(KARTA="100002" VARIANTA="01" NAZEV="Zlom" NC1="600,00" PC1="1000,00" DPH="21" KUSY="3,000")",
        }));
}

TEST_F(StockState, NamesNoWarehouseWhenTheFirmHasNoOwnerRow) {
    Vlastnik owner(database);
    // Removing the first row until none is left empties the table whatever number of rows the
    // fixture made.
    while (owner.first())
        owner.remove();
    station.warehouse = "0001";

    EXPECT_EQ(stockStateDocument(station, StockOf::RentalStore, {}),
              text::toWindows1250(QStringList{R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
                                              R"(<DOKLAD TYP="Vyd"  VERZE="1.00" >)",
                                              R"(  <HLAVICKA DOKLAD="0000000000" STOCK_SOURCE="" STOCK_DESTINATION="" )"
                                              R"(UCEL="001" POCET_POLOZEK="0">)",
                                              "  </HLAVICKA>", "  <POLOZKY>", "  </POLOZKY>", "</DOKLAD>"}
                                      .join("\r\n")));
    // The old 0001 is cleared rather than kept, so the station agrees with the empty attributes in
    // the document.
    EXPECT_EQ(station.warehouse, "");
}

// Prepares one posted slip, numbered 0000000004 and going to unit 0002, with two variants in stock
// to issue from. Tests post lines with issue() and then export the slip. The member initialisers
// for number and slip have already run when the constructor body uses them, and slip stays open
// for later edits.
struct IssueSlip : FirmTest {
    IssueSlip() {
        addItem(database, {.card = "100001", .name = "Rám 2.5", .owned = 20, .stockPrice = 60});
        addVariant(database, {.card = "100001", .variant = "A01", .stockPrice = 7.5, .owned = 5});
        slip.append();
        slip.HLA_DO1 = number;
        slip.HLA_DVY = QDate(2024, 3, 15);
        slip.HLA_ORG = "0002";
        slip.HLA_TYP = "034";
        slip.post();
        station.warehouse = "0001";
    }

    void issue(const QString& variant, double count, double price) {
        // The count is negated because an issue takes stock away. The exported KUSY is positive
        // again.
        ASSERT_TRUE(
            ZapisPohybuVarPuj(station, {"100001", variant, number, JournalOperation::issue, price, 21, -count}));
    }

    const QString number = "0000000004";
    VydejkyPujc slip{database};
};

TEST_F(IssueSlip, CarriesItsLinesWithTheirIssuedQuantitiesToTheOtherUnit) {
    // The two issues of A01 merge into one line of 2.5 + 1 = 3.5, placed where A01 was first
    // issued, so POCET_POLOZEK is 2.
    issue("A01", 2.5, 1234.5);
    issue("01", 12, 100);
    issue("A01", 1, 1234.5);
    QByteArray written = issueSlipDocument(station, slip);
    // NC1 is the variant's stock price, while PC1 is the price the line was posted at, hence 7,50
    // beside 1234,50. Quantities are written without padding, unlike in a stock state.
    EXPECT_EQ(written, text::toWindows1250(QStringList{
                           R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
                           R"(<DOKLAD TYP="Vyd"  VERZE="1.00" >)",
                           R"(  <HLAVICKA DOKLAD="0000000004" VYSTAVENO="15.03.2024" STOCK_SOURCE="0001" )"
                           R"(STOCK_DESTINATION="0002" UCEL="034" POCET_POLOZEK="2">)",
                           "  </HLAVICKA>",
                           "  <POLOZKY>",
                           R"(    <POLOZKA KARTA="100001" VARIANTA="A01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="7,50" )"
                           R"(PC1="1234,50" DPH="21" KUSY="3,5">)",
                           "    </POLOZKA>",
                           R"(    <POLOZKA KARTA="100001" VARIANTA="01" NAZEV="R&amp;#xE1;m 2&amp;#x2E;5" NC1="60,00" )"
                           R"(PC1="100,00" DPH="21" KUSY="12">)",
                           "    </POLOZKA>",
                           "  </POLOZKY>",
                           "</DOKLAD>",
                       }
                                               .join("\r\n")));
    // The declaration names UTF-8 but the bytes are Windows-1250, so they are decoded first and
    // the reader is given text.
    QXmlStreamReader reader(text::fromWindows1250(written));
    // atEnd() also turns true after a parse error, so a malformed document ends the loop and is
    // caught by the check below.
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();

    // Without a day of issue or lines, the header says so.
    slip.edit();
    slip.HLA_DVY.clear();
    // No journal row carries this number, so the slip loses its lines as well as its date.
    slip.HLA_DO1 = "0000000005";
    slip.post();
    written = issueSlipDocument(station, slip);
    EXPECT_TRUE(written.contains(R"(DOKLAD="0000000005" VYSTAVENO="" STOCK_SOURCE="0001")"));
    EXPECT_TRUE(written.contains("POCET_POLOZEK=\"0\">\r\n  </HLAVICKA>\r\n  <POLOZKY>\r\n  </POLOZKY>"));
}

// Adds a scripted file dialog and a temporary folder to the posted slip. The path is built from
// the folder, so it must stay declared after it.
struct IssueSlipFile : IssueSlip {
    AnsweredFileDialogs fileDialogs;
    QTemporaryDir files;
    const QString path = QDir(files.path()).filePath("Vydejka.xml");
};

TEST_F(IssueSlipFile, OffersTheSlipsNumberAndAsksBeforeItReplacesAFile) {
    issue("01", 2, 100);
    fileDialogs.answer = path;
    exportIssueSlip(station, slip);
    EXPECT_EQ(fileDialogs.asked.title, "Uložení XML File");
    EXPECT_EQ(fileDialogs.asked.start, number);
    // Stops the test here if the list has another size, because the next checks index its first
    // entry.
    ASSERT_EQ(fileDialogs.asked.types.size(), 1);
    EXPECT_EQ(fileDialogs.asked.types[0].name, "XML soubory");
    EXPECT_EQ(fileDialogs.asked.types[0].extensions, QStringList{"xml"});
    EXPECT_TRUE(fileDialogs.asked.asksToReplace);
    // The file holds exactly the bytes of the document, with nothing added on saving.
    EXPECT_EQ(files::read(path), issueSlipDocument(station, slip));
    EXPECT_THAT(messages.take(), testing::IsEmpty());
}

TEST_F(IssueSlipFile, ShowsAFailureAndLeavesTheEarlierFileWhole) {
    files::replace(path, "earlier");
    fileDialogs.answer = path;
    // Every statement now throws, so the export fails while it reads the database. The file chosen
    // in the dialog must still hold its earlier bytes.
    database.setStatementHook([](const QString&) { throw Error("Databáze neodpovídá."); });
    exportIssueSlip(station, slip);
    // Removed before the second half, which needs a working database to reach the failure on disk.
    database.setStatementHook({});
    EXPECT_EQ(files::read(path), "earlier");
    EXPECT_THAT(messages.take(), testing::ElementsAre("Databáze neodpovídá."));

    // The folder chybi does not exist, so this time it is the writing that fails. Only the number
    // of messages is checked, not the wording.
    fileDialogs.answer = QDir(files.path()).filePath("chybi/Vydejka.xml");
    exportIssueSlip(station, slip);
    EXPECT_EQ(messages.take().size(), 1);
    EXPECT_FALSE(QFile::exists(*fileDialogs.answer));
}

} // namespace
