/*
 * Puts credit notes into a test database, runs SesPrehDob over them and compares the printed
 * lines, the text file and the spreadsheet with worked figures. addNote numbers its notes in the
 * order of the calls, so a test knows each number in advance. The report's print dialog is
 * answered by setup, and the printed job lands in printouts, from where a test takes it. Both
 * files go to the test's own folder, which the constructor sets as the personal folder.
 */
#include "reports/overviews/InvoiceOverviews.h"

#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

const Period march{{2024, 3, 1}, {2024, 3, 31}};

struct CreditNoteOverview : FirmTest {
    CreditNoteOverview() {
        station.configuration.personalFolder = folder();
        addItem(database);
    }

    /// One piece taken back at 1000 without VAT, and a discount of 100, both with 21 %.
    void addNote(const QString& customer, QDate made = march.from) {
        // The first call gives 0000000001 and the reference F0001, and customer 0000003 is named
        // Stavby 3. The expected lines rely on this, so a call put in between shifts the numbers
        // of the later notes.
        const QString number = text::zeroPadded(++notes_, 10);
        addCreditNote(database, {.number = number,
                                 .customer = customer,
                                 .name = "Stavby " + customer.right(1),
                                 .issued = made,
                                 .reference = "F" + number.right(4)});
        addCreditRow(database, {.note = number, .posted = made});
        // The discount has no pieces and no stock value: it lifts the base from 1000 to 1100 and
        // leaves the cost at 600.
        addCreditRow(database, {.note = number, .operation = "208", .count = 0, .saleValue = 100, .stockValue = 0});
    }

    QByteArray textFile(const QString& name) { return files::read(folder() + "/" + name); }

    Printouts printouts;
    AnsweredPrintDialog setup;
    int notes_ = 0;
};

TEST_F(CreditNoteOverview, CreditNotesOfThePeriodComeByNumberOrByCustomer) {
    addNote("0000003");
    addNote("0000002");
    addNote("0000003");
    addNote("0000002", QDate(2024, 4, 1)); // after the period

    SesPrehDob(station, OverviewOrder::ByNumber, march, true);
    const Printed byNumber = printouts.take();
    byNumber.screenshot("credit-note-overview");
    // The figures of one note: 21 % of the base of 1100 is 231, which makes 1331 with VAT. The
    // zeros are the bases and taxes of the other rates and the rounding.
    const QString totals = " | 600,00 | 1331,00 | 1100,00 | 0,00 | 0,00 | 231,00 | 0,00 | 0,00";
    EXPECT_THAT(byNumber.lines(),
                ElementsAre("Přehled dobropisů od 01.03.2024 do 31.03.2024 na skladu Sklad 0001",
                            "Datum | Dobropis | Odběratel | Faktura | Cel. Nc | Cel. PC | Zák 21% | Zák 15% | Zák 0% | "
                            "Daň 21% | Daň 15% | Hal.Vyr",
                            "01.03.2024 | 0000000001 | Stavby 3 | F0001" + totals,
                            "01.03.2024 | 0000000002 | Stavby 2 | F0002" + totals,
                            "01.03.2024 | 0000000003 | Stavby 3 | F0003" + totals,
                            "Celkem sestava | 1800,00 | 3993,00 | 3300,00 | 0,00 | 0,00 | 693,00 | 0,00 | 0,00"));
    // Captions and three notes make four lines; the title and the total are printed only.
    EXPECT_EQ(textFile("PrehledDobropisu.txt").count('\n'), 4);
    EXPECT_TRUE(QFile::exists(folder() + "/Přehled Dobropisů k 15.03.2024.xls"));

    SesPrehDob(station, OverviewOrder::ByPartner, march, false);
    const Printed byCustomer = printouts.take();
    byCustomer.screenshot("credit-note-overview-by-customer");
    EXPECT_THAT(byCustomer.lines(),
                ElementsAre(byNumber.lines().at(0), byNumber.lines().at(1), byNumber.lines().at(3),
                            "Celkem odběratel" + totals, byNumber.lines().at(2), byNumber.lines().at(4),
                            "Celkem odběratel | 1200,00 | 2662,00 | 2200,00 | 0,00 | 0,00 | 462,00 | 0,00 | 0,00",
                            byNumber.lines().back()));
}

// 5,850.50 at 21 % is taxed 1,228.605 and is rounded up to 7,080: the rounding that adds up as printed is 0.89.
TEST_F(CreditNoteOverview, ItsRoundingIsWhatTheTotalLeavesOfTheFiguresAsPrinted) {
    addCreditNote(database, {.number = "0000000001", .issued = march.from});
    addCreditRow(database, {.note = "0000000001", .saleValue = 5000, .posted = march.from});
    // The two rows add up to 5,850.50. Taken from the unrounded tax, the rest would be 7,080 -
    // 7,079.105 = 0.895.
    addCreditRow(database, {.note = "0000000001", .card = "100002", .saleValue = 850.50, .posted = march.from});
    SesPrehDob(station, OverviewOrder::ByNumber, march, false);
    EXPECT_TRUE(
        printouts.take().lineWith("0000000001").endsWith("| 7080,00 | 5850,50 | 0,00 | 0,00 | 1228,61 | 0,00 | 0,89"));
}

TEST_F(CreditNoteOverview, AnEmptyPeriodPrintsZerosAndWritesNoSpreadsheet) {
    // The table has a note, but one dated a day too late, so it is the period that is empty.
    addNote("0000002", QDate(2024, 4, 1));
    SesPrehDob(station, OverviewOrder::ByPartner, march, true);
    EXPECT_THAT(printouts.take().lines().last(2), ElementsAre("Celkem odběratel" + QString(" | 0,00").repeated(8),
                                                              "Celkem sestava" + QString(" | 0,00").repeated(8)));
    EXPECT_FALSE(QFile::exists(folder() + "/Přehled Dobropisů k 15.03.2024.xls"));
}

TEST_F(CreditNoteOverview, TheSetupDecidesWhereItGoes) {
    addNote("0000002");
    // No answer stands for a cancelled dialog: nothing is printed, yet the text file is written
    // with its captions and one note.
    setup.answer = std::nullopt;
    SesPrehDob(station, OverviewOrder::ByNumber, march, false);
    EXPECT_TRUE(printouts.jobs.empty());
    EXPECT_EQ(textFile("PrehledDobropisu.txt").count('\n'), 2);

    setup.answer = print::Destination{.preview = false, .printer = 1, .copies = 2};
    SesPrehDob(station, OverviewOrder::ByNumber, march, false);
    const Printed printed = printouts.take();
    EXPECT_EQ(printed.destination.printer, 1);
    EXPECT_EQ(printed.destination.copies, 2);
    EXPECT_TRUE(printed.document.isLandscape());
}

TEST_F(CreditNoteOverview, FurtherPagesRepeatTheCaptions) {
    // 80 notes in sevens give customers 2 to 13, twelve in all, the last with three notes.
    // Customers 0000002 and 0000012 are both named Stavby 2 and still get totals of their own.
    for (int count = 0; count < 80; ++count)
        addNote(text::zeroPadded(2 + count / 7, 7));
    SesPrehDob(station, OverviewOrder::ByPartner, march, false);
    const Printed printed = printouts.take();
    printed.screenshot("credit-note-overview-long");
    EXPECT_GT(printed.pageCount(), 1);
    for (int page = 2; page <= printed.pageCount(); ++page)
        EXPECT_EQ(printed.lines(page).front(), printed.lines(1).at(1));
    EXPECT_EQ(printed.lines().filter("Celkem odběratel").size(), 12);
}

} // namespace
