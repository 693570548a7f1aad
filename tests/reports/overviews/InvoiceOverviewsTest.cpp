/*
 * Writes general invoices and a payment into a test database, runs SesPrehFakVol over them and
 * checks the printout, the text file and the spreadsheet. The report is handed the same table
 * object that addInvoice appends to. Foreign currency is added to the totals without conversion,
 * and both files are written even when the period has no invoice.
 */
#include "reports/overviews/InvoiceOverviews.h"

#include "core/tables/Invoices.h"
#include "core/tables/Payments.h"
#include "platform/files/Files.h"
#include "support/firm/Firm.h"
#include "support/print/Printed.h"

namespace {

using testing::ElementsAre;

const Period march{{2024, 3, 1}, {2024, 3, 31}};

struct GeneralInvoiceOverview : FirmTest {
    GeneralInvoiceOverview() { station.configuration.personalFolder = folder(); }

    // Splits a total that includes 21 % VAT: 1210 becomes a base of 1000 and a tax of 210. The
    // rate of 25.5 is stored only for EUR; other currencies get 1.
    void addInvoice(const QString& number, QDate day, const QString& currency, double total) {
        invoices.append();
        invoices.HLA_DO1 = number;
        invoices.HLA_DO2 = "OBJ-" + number.right(1);
        invoices.HLA_DAT = day;
        invoices.HLA_NAC = "Stavby Novák";
        invoices.HLA_ODB = "0000002";
        invoices.HLA_ODP = "001";
        invoices.HLA_MEN = currency;
        invoices.HLA_KUR = currency == "EUR" ? 25.5 : 1;
        invoices.HLA_Z22 = total / 1.21;
        invoices.HLA_D22 = total - total / 1.21;
        invoices.HLA_CUH = total;
        invoices.post();
    }

    FakVolHla invoices{database};
    Printouts printouts;
};

TEST_F(GeneralInvoiceOverview, ListsThePeriodsInvoicesWithTheirCurrencyAndWhatIsPaid) {
    addInvoice("0000000001", march.from, "CZK", 1210);
    // The last day of the period still counts; the next invoice, a day later, must stay out.
    addInvoice("0000000002", march.to, "EUR", 121);
    addInvoice("0000000003", march.to.addDays(1), "CZK", 605);
    Vypisy payment(database);
    payment.append();
    // The payment finds its invoice by this number. It covers 1000 of 1210, so the paid column
    // cannot be mistaken for the total.
    payment.VYP_DO1 = "0000000001";
    payment.VYP_HOD = 1000;
    payment.post();

    SesPrehFakVol(station, invoices, march, true);
    const Printed printed = printouts.take();
    printed.screenshot("general-invoice-overview");
    // Currencies are summed as they stand.
    EXPECT_TRUE(printed.lineWith("0000000001").contains("| 1210,00 | 1000,00 |"));
    // 1210 CZK and 121 EUR give 1331; at the rate of 25.5 the euro invoice would have added
    // 3085.50.
    EXPECT_TRUE(printed.lineWith("Celkem sestava").contains("1331,00 | 1000,00"));
    EXPECT_EQ(printed.lines().filter("0000000003").size(), 0);

    // The parts compared are plain ASCII, so reading the file as Latin-1 cannot change the
    // outcome.
    const QString text = QString::fromLatin1(files::read(folder() + "/PrehledObecnychFaktur.txt"));
    EXPECT_EQ(text.count("\r\n"), 3);
    EXPECT_TRUE(text.contains("\"EUR\",\"25.5\","));
    const QStringList rows = spreadsheetRows(folder() + "/PrehledObecnychFaktur.xls");
    ASSERT_EQ(rows.size(), 3);
    // Row 0 holds the captions, so row 2 is the second invoice. The rate is a number here, while
    // the text file puts it in quotes.
    EXPECT_TRUE(rows.at(2).contains("'EUR'|25.5"));
}

TEST_F(GeneralInvoiceOverview, WritesItsSpreadsheetAlsoWithoutInvoices) {
    SesPrehFakVol(station, invoices, march, true);
    EXPECT_TRUE(printouts.take().lineWith("Celkem sestava").contains("0,00"));
    // One row and one line remain: the captions.
    EXPECT_EQ(spreadsheetRows(folder() + "/PrehledObecnychFaktur.xls").size(), 1);
    EXPECT_EQ(files::read(folder() + "/PrehledObecnychFaktur.txt").count('\n'), 1);
}

} // namespace
