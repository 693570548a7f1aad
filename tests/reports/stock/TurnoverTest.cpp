/*
 * Checks the turnover report, which sums journal rows by document, gathers the documents by
 * operation and prints a subtotal for each operation and a grand total. The tests set the clock
 * before they write, as the date of a movement comes from it, then run the report and compare
 * printed lines and the text export. Amounts are split by VAT class into base and tax.
 */
#include "reports/stock/Turnover.h"

#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "platform/db/Transaction.h"
#include "platform/files/Files.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

const Period march{{2024, 3, 1}, {2024, 3, 15}};
// The rates in the captions are fixed text. The columns go by VAT class, so a base at 21 % stands
// under 20% and one at 15 % under 10%.
const QString captions = "Doklad | Cel. Nc | Cel. PC | Zák 20% | Zák 10% | Zák 0% | Daň 20% | Daň 10%";

struct Turnover : FirmTest {
    Turnover() {
        station.configuration.personalFolder = folder();
        addItem(database, {.shopStock = 10});
    }

    // Has to come before the movements it should date.
    void on(int day) { clock.time.setDate({2024, 3, day}); }

    /// Pieces that cost 600 and sell for `price`.
    void move(const QString& document, const QString& operation, double count, double price, double vat) {
        ASSERT_TRUE(ZapisPohybuVar(station, {"100001", "01", document, operation, price, vat, count}));
    }
    // Changes values without moving pieces, so it takes a sale value and a stock value in place of
    // a count and a price.
    void change(const QString& document, const QString& operation, double saleValue, double stockValue, double vat) {
        ASSERT_TRUE(ZapisSleva(station, {"100001", "01", document, operation, saleValue, stockValue, vat}));
    }

    AnsweredPrintDialog printDialog;
    Printouts printouts;
};

// The discount of document 1 has an operation of its own, yet it joins the credit note that came
// first. That puts documents 1 and 3 in one group, with the repricing of document 2 after them
// despite its lower number.
TEST_F(Turnover, SumsEachDocumentUnderTheOperationOfItsFirstRowWithTodaysTaxes) {
    on(2);
    move("0000000001", JournalOperation::creditNote, 2, 1000, 21);
    change("0000000001", JournalOperation::creditNoteDiscount, -100, 0, 21);
    on(3);
    change("0000000002", JournalOperation::repricing, 50, 30, 15);
    on(4);
    // Keeps its stock value of 600 in the sums, 1200 + 600 = 1800, while its sale value gets into
    // no base, tax or total.
    move("0000000003", JournalOperation::creditNote, 1, 500, 7); // of no VAT class
    // The period ends on the 15th, so this document is the first day too late.
    on(16);
    move("0000000004", JournalOperation::creditNote, 1, 500, 21);

    SestavaH(station, march);
    const Printed printed = printouts.take();
    printed.screenshot("turnover");
    // 1: 2 × 600 at stock prices; 2 × 1000 - 100 at 21 % gives 399 of tax. 2: 50 at 15 % gives 7,50. 3: no base.
    EXPECT_THAT(printed.lines(),
                ElementsAre("Sestava obratu od 01.03.2024 do 15.03.2024", captions,
                            "0000000001 | 1200,00 | 2299,00 | 1900,00 | 0,00 | 0,00 | 399,00 | 0,00",
                            "0000000003 | 600,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00",
                            "Celkem typ dok. | 1800,00 | 2299,00 | 1900,00 | 0,00 | 0,00 | 399,00 | 0,00",
                            "0000000002 | 30,00 | 57,50 | 0,00 | 50,00 | 0,00 | 0,00 | 7,50",
                            "Celkem typ dok. | 30,00 | 57,50 | 0,00 | 50,00 | 0,00 | 0,00 | 7,50",
                            "Celkem sestava | 1830,00 | 2356,50 | 1900,00 | 50,00 | 0,00 | 399,00 | 7,50"));
    // The file holds no subtotals and puts the total with tax last, after the bases and taxes.
    const QStringList text = files::readText(folder() + "/SestavaObratu.txt").split("\r\n");
    EXPECT_EQ(text[0], R"("SES_DOK","SES_TYP","SES_HNC","SES_Z22","SES_Z05","SES_Z00","SES_D22","SES_D05","SES_CEL",)");
    EXPECT_EQ(text[1], R"("0000000001","008","1200","1900","0","0","399","0","2299",)");
}

// One empty subtotal is printed even when no operation occurs.
TEST_F(Turnover, AnEmptyPeriodPrintsItsSumsOfNothing) {
    SestavaH(station, march);
    const QString zeros = " | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00 | 0,00";
    EXPECT_THAT(printouts.take().lines().mid(1),
                ElementsAre(captions, "Celkem typ dok." + zeros, "Celkem sestava" + zeros));
}

// Eighty documents of one piece: 80 × 600 = 48000 at stock prices, 80 × 1000 = 80000 of base and
// 21 % of it, 16800, of tax.
TEST_F(Turnover, ManyDocumentsGoOnOverPagesWithoutCaptions) {
    on(2);
    db::Transaction transaction(database);
    for (int document = 1; document <= 80; ++document)
        move(text::zeroPadded(document, 10), JournalOperation::creditNote, 1, 1000, 21);
    transaction.commit();

    SestavaH(station, march);
    const Printed printed = printouts.take();
    printed.screenshot("turnover-pages");
    ASSERT_GE(printed.pageCount(), 2);
    // The second page opens straight with a document. Numbers up to 80 padded to ten digits start
    // with eight zeros.
    EXPECT_TRUE(printed.lines(2).front().startsWith("00000000")) << printed.lines(2).front();
    EXPECT_EQ(printed.lines().back(),
              "Celkem sestava | 48000,00 | 96800,00 | 80000,00 | 0,00 | 0,00 | 16800,00 | 0,00");
}

} // namespace
