/*
 * Prints the billing basis, the rent that the branches of a customer owe for a period, and checks
 * its figures against sums worked by hand and against rent invoices. The fixture lends frames to
 * four branches at different price lists and discounts; a test then picks the period through the
 * menu and reads the printout. The tests vary the engine, the number of branches and the
 * configured variant.
 */
#include "invoicing/RentInvoice.h"
#include "platform/files/Files.h"
#include "platform/text/Numbers.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rents.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

const QString frame = "100001";

/// Frames at 2 a day (lists C, D) or 1000 a day (list A) go out to four branches of one customer in March; handling
/// would cost 5 a frame, but the basis never charges it.
struct Billing : Clerk {
    // Both arguments go on to the clerk: one suite runs on two engines, another test sets a
    // variant in the configuration.
    explicit Billing(db::Engine engine = db::Engine::SQLite, const QString& configuration = {})
        : Clerk(engine, configuration) {
        station.configuration.personalFolder = folder();
        addItem(database, {.card = frame, .owned = 100});
        overwrite(data.ffSortiSkup.SSK_CMN, 0.5);
        addCustomer(database);
        addBranch(database, {.code = "002", .name = "Stavba Sever", .rentList = " ", .discount = 10});
        addBranch(database, {.code = "003", .name = "Stavba Jih", .rentList = "A", .discount = -5});
        // At a discount of 100 nothing is owed and no row is printed; 005 below has nothing on
        // rent and gets no row either.
        addBranch(database, {.code = "004", .name = "Stavba Západ", .rentList = "D", .discount = 100});
        addBranch(database, {.code = "005", .name = "Stavba Východ"});
        lend("001", {2024, 3, 1}, 10);
        lend("002", {2024, 3, 11}, 5);
        lend("003", {2024, 3, 21}, 1);
        lend("004", {2024, 3, 21}, 1);
    }

    void lend(const QString& branch, QDate date, double count) {
        // The running count keeps the numbers unique, also when a test lends more after the
        // constructor.
        addRentalDocument(station, {.number = QString::number(++documents),
                                    .date = date,
                                    .branch = branch,
                                    .priceList = "",
                                    .lines = {{frame, count}}});
    }

    void runBasis(const QString& from, const QString& to, bool exports) {
        keys.menu({"Podkladová sestava fakturace"});
        keys.expectWindow("Sestava přehledu dokladů");
        // A space ticks the export before Enter moves on; without it the box stays as it is.
        keys.type(from + '\n' + to + '\n' + (exports ? " " : "") + "\n\n");
    }

    int documents = 0;
    Printouts printouts;
};

struct BillingByKeys : testing::TestWithParam<db::Engine>, Billing {
    BillingByKeys() : Billing(GetParam()) {}
};
ON_BOTH_ENGINES(BillingByKeys);

TEST_P(BillingByKeys, EachBranchOwesItsRentAfterItsDiscount) {
    runBasis("1.3.2024", "31.3.2024", true);
    const Printed basis = printouts.take();
    // 30 days of 10 frames at 2; 20 days of 5 at the customer's 2, less 10 %; 10 days of one at 1000, and 5 % more.
    EXPECT_THAT(basis.lines(), ElementsAre("Sestava podkladů k fakturaci od 01.03.2024 do 31.03.2024",
                                           "Odb. | Pob. | Název pobočky | Ceník | Sleva % | Nájem Kč",
                                           "0000002 | 001 | Stavby Novák | C | 0,00 | 600,00",
                                           "0000002 | 002 | Stavba Sever | C | 10,00 | 180,00",
                                           "0000002 | 003 | Stavba Jih | A | -5,00 | 10500,00",
                                           "Celkem nájem za období bez DPH | 11280,00"));
    basis.screenshot("billing-basis");
    // The name holds both dates with two digits each for day, month and year: 1.3.2024 to
    // 31.3.2024 gives Od010324Do310324.
    EXPECT_THAT(spreadsheetRows(folder() + "/PodkladyFakturaceOd010324Do310324.xls"),
                IsSupersetOf({"'Odb.Kod.'|'Pob.Kod.'|'Odběratel - stavba'|'Ceník'|'Sleva %'|'Nájem'",
                              "'0000002'|'002'|'Stavba Sever'|'C'|10.0|180.0"}));
    expectMainWindow();

    // Each branch leaves the file that the rent of one branch leaves.
    const QString file = folder() + "/HistPujcky_0000002_002.txt";
    // These bytes must be read first: branchRent writes the same file again, and read later it
    // would be compared with itself.
    const QByteArray written = files::read(file);
    branchRent(station, {.customer = "0000002", .branch = "002", .period = {{2024, 3, 1}, {2024, 3, 31}}});
    EXPECT_EQ(files::read(file), written);
    // The file is left even for a branch that has no row in the basis.
    EXPECT_TRUE(QFile::exists(folder() + "/HistPujcky_0000002_005.txt"));
}

TEST_P(BillingByKeys, AnEmptyPeriodStillPrintsItsTotalAndCancellingRunsNothing) {
    keys.menu({"Podkladová sestava fakturace"});
    keys.click("Storno");
    expectMainWindow();
    EXPECT_TRUE(printouts.jobs.empty());

    // The period ends the day before the first loan, so no branch has a row; title, captions and a
    // total of 0,00 remain.
    runBasis("1.2.2024", "29.2.2024", false);
    EXPECT_THAT(printouts.take().lines(), ElementsAre("Sestava podkladů k fakturaci od 01.02.2024 do 29.02.2024",
                                                      "Odb. | Pob. | Název pobočky | Ceník | Sleva % | Nájem Kč",
                                                      "Celkem nájem za období bez DPH | 0,00"));
    EXPECT_FALSE(QFile::exists(folder() + "/PodkladyFakturaceOd010224Do290224.xls"));
}

TEST(BillingBasisPages, TheCaptionsStandOnEveryPage) {
    Billing clerk;
    // The 84 further branches, 006 to 089, each owe one day for one frame at 2: 168 on top of
    // 11280,00 makes the 11448,00 checked below.
    for (int branch = 6; branch < 90; ++branch) {
        const QString code = QString::number(branch).rightJustified(3, '0');
        addBranch(clerk.database, {.code = code, .name = "Stavba " + code});
        clerk.lend(code, {2024, 3, 30}, 1);
    }
    clerk.runBasis("1.3.2024", "31.3.2024", false);
    const Printed basis = clerk.printouts.take();
    // The lines of page 2 are read next, so a single page must end the test here.
    ASSERT_GE(basis.pageCount(), 2);
    EXPECT_EQ(basis.lines(2).at(0), "Odb. | Pob. | Název pobočky | Ceník | Sleva % | Nájem Kč");
    EXPECT_EQ(basis.lines().last(), "Celkem nájem za období bez DPH | 11448,00");
    basis.screenshot("billing-basis-pages");
}

/// Each row is what a rent invoice of the branch over the period, at the row's letter and discount, bills without
/// handling; in every variant that prices otherwise.
TEST(BillingBasisVariants, EachRowIsTheInvoicesTaxBase) {
    for (const int variant : {0, 4, 6}) {
        Billing clerk(db::Engine::SQLite, QString("UserRequestType=%1").arg(variant));
        // The first loan is already running when this period starts and others begin inside it, so
        // both cases are compared.
        clerk.runBasis("5.3.2024", "25.3.2024", false);
        QStringList basis, invoiced;
        // Skips the title and the captions and takes the three branch rows, without the total
        // after them.
        for (const QString& line : clerk.printouts.take().lines().mid(2, 3)) {
            const QStringList cells = line.split(" | ");
            FakNajem invoice(clerk.database);
            // List and discount come from the printed row, not the branch: 002 has a blank list of
            // its own but prints C.
            fillRentInvoice(invoice, {.period = {{2024, 3, 5}, {2024, 3, 25}},
                                      .branch = cells[1],
                                      .priceList = cells[3],
                                      .discount = text::parseNumber(cells[4]).value()});
            FakturaNajem(clerk.station, invoice);
            basis << cells[5];
            invoiced << text::fixed(invoice.HLA_Z22, 2);
        }
        // Two short or empty lists could still be equal, so the number of rows is checked as well.
        EXPECT_EQ(basis.size(), 3) << variant;
        EXPECT_EQ(basis, invoiced) << variant;
    }
}

} // namespace
