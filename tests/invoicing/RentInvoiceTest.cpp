/*
 * Computes rent invoices from rental documents and checks their amounts, rounding, discounts,
 * stored prices and payment. The fixture lends pieces and sets prices, and issue fills a header
 * and lets FakturaNajem number, price and store it; rentBreakdown then rebuilds the amounts card
 * by card from the stored invoice. External and internal invoices are numbered separately and may
 * share a number. Tests that depend on transactions or on the count of statements run on both
 * engines, the others on SQLite alone.
 */
#include "invoicing/RentInvoice.h"

#include "core/NumberSeries.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "invoicing/CardEarnings.h"
#include "invoicing/Payments.h"
#include "invoicing/SaleLines.h"
#include "platform/files/Files.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rents.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;

namespace {

const Period march{{2024, 3, 1}, {2024, 3, 31}};

/// Ten pieces at 2 a day are out for the last ten days of March: rent 200, and handling 50 if it is billed.
struct Renting : Firm {
    // Both number series start at "0", so the first invoice of each kind is number 1.
    explicit Renting(db::Engine engine = db::Engine::SQLite) : Firm(engine) {
        addCustomer(database);
        addItem(database, {.owned = 1000});
        overwrite(data.ffSortiSkup.SSK_CMN, 0.5);
        overwrite(data.ffCiselnik.CIS_FAN, QString("0"));
        overwrite(data.ffCiselnik.CIS_FAI, QString("0"));
        lend({"100001", 10});
    }

    // The running number keeps documents apart, and all are dated 21 March: up to the 31st that
    // makes 10 days, as the day of lending itself is not counted.
    void lend(const SampleLine& line, const QString& branch = "001", RentalDocument kind = RentalDocument::Contract) {
        addRentalDocument(station, {.kind = kind,
                                    .number = QString::number(++documents),
                                    .date = {2024, 3, 21},
                                    .branch = branch,
                                    .lines = {line}});
    }
    void issue(RentInvoiceHeader& invoice, const SampleRentInvoice& sample = {}) {
        fillRentInvoice(invoice, sample);
        FakturaNajem(station, invoice);
    }
    // SOR_PC3 is the price of list C, by which the customer rents. The new price goes to every
    // card, not only to 100001.
    void setDayPrice(double price) { overwrite(data.ffSortiment.SOR_PC3, price); }

    FakNajem external{database};
    FakNajemInt internal{database};
    int documents = 0;
};

struct RentInvoices : testing::Test, Renting {};

TEST_F(RentInvoices, TheNearestDiscountWinsEvenIfItIsNone) {
    // Discounts is built anew for every look-up, so that it cannot miss one added since the last.
    const auto discount = [&] { return Discounts(database, "0000002").find("001", "100001", "000", "C"); };
    addDiscount(database, {.card = "100001", .percent = 99, .priceList = "D"});
    addDiscount(database, {.card = "100001", .percent = 98, .branch = "002"});
    EXPECT_EQ(discount(), std::nullopt);

    // Each discount added is nearer than the one before, and smaller, so nearness decides and not
    // size. The own branch outweighs the card: a group's 20 % there beats the card's 30 % under
    // branch "000". The last one is found as 0, which is not the same as finding none.
    for (const SampleDiscount& nearer : {SampleDiscount{.group = "000", .percent = 40, .branch = "000"},
                                         {.card = "100001", .percent = 30, .branch = "000"},
                                         {.group = "000", .percent = 20},
                                         {.card = "100001", .percent = 0}}) {
        addDiscount(database, nearer);
        EXPECT_EQ(discount(), nearer.percent);
    }
}

TEST_F(RentInvoices, EachKindRoundsInItsOwnWay) {
    // 10 pieces for 10 days make 1234.56, and 21 % of that is 259.2576.
    setDayPrice(12.3456);
    const QStringList totals{"HLA_DO1", "HLA_Z22", "HLA_D22", "HLA_CUH"};
    issue(external, {.paymentForm = "1"});
    EXPECT_NEAR(external.HLA_FHV, 0.18, 1e-9);
    issue(external);
    EXPECT_EQ(external.HLA_FHV, 0);
    // Filled and computed in two steps, because the date that selects the rate has to be set in
    // between; for 2009 the tax is 20 %.
    fillRentInvoice(external);
    external.HLA_DZP = QDate(2009, 12, 31);
    FakturaNajem(station, external);
    issue(internal);
    EXPECT_NEAR(internal.HLA_FHV, 0.14, 1e-9);

    // Payment form "1" rounds 1493.82 up to 1494 and records 0.18; the second invoice keeps its
    // hellers.
    EXPECT_THAT(rowsOf(external, totals),
                ElementsAre("1|1234,56|259,26|1494", "2|1234,56|259,26|1493,82", "3|1234,56|246,91|1481,47"));
    // An internal invoice rounds tax to tenths: 1234.56 + 259.3 = 1493.86, and the 0.14 leads to
    // 1494. Its total, however, is the rent alone in whole units, 1235.
    EXPECT_THAT(rowsOf(internal, totals), ElementsAre("1|1234,56|259,3|1235"));
}

TEST_F(RentInvoices, TheInvoiceDiscountCompoundsAndCoversHandlingExceptInOneInstallation) {
    addDiscount(database, {.card = "100001", .percent = 50});
    issue(external, {.discount = 10, .billsHandling = true});
    issue(external, {.discount = 100});
    issue(external, {.branch = "777"});
    station.configuration.userRequestType = 4;
    issue(external, {.discount = 10, .billsHandling = true});
    station.configuration.userRequestType = 6;
    issue(external);
    // Rent of 200 at the card's 50 % plus handling of 50 is 150, and 10 % off the whole leaves
    // 135. Under request type 4 the 10 % touches only the rent: 90 + 50 = 140. Branch "777" has
    // nothing on rent and still gets an invoice, of 0.
    EXPECT_THAT(rowsOf(external, {"HLA_PCA", "HLA_Z22"}), ElementsAre("150|135", "100|0", "0|0", "150|140", "110|110"));
}

TEST_F(RentInvoices, EveryCardCountsAndANegativeOneOffsetsNoOther) {
    addItem(database, {.card = "ZA0001", .owned = 10});
    addItem(database, {.card = "200001", .owned = 10});
    lend({"ZA0001", 1});
    lend({"200001", 5});
    // Returned on the 2nd but lent on the 21st, the card stands at -5 pieces in between and its
    // sum is negative. It counts as nothing: 200 for the first card and 20 for ZA0001 make 220.
    addRentalDocument(station, {.kind = RentalDocument::Return, .date = {2024, 3, 2}, .lines = {{"200001", 5}}});
    issue(external);
    EXPECT_EQ(external.HLA_PCA, 220);
}

TEST_F(RentInvoices, TheBreakdownAddsUpToTheInvoice) {
    addItem(database, {.card = "200001", .owned = 100, .rentPrice = 0.37, .weight = 3.3});
    addDiscount(database, {.group = "000", .percent = 12.5});
    lend({"200001", 7});
    lend({"100001", 3}, "001", RentalDocument::Return);
    lend({"200001", 1}, "001", RentalDocument::Sale);
    issue(external, {.discount = 3, .billsHandling = true});

    const BranchRent breakdown = rentBreakdown(station, external).value();
    double printed = 0;
    for (const RentedCard& card : breakdown.cards)
        for (const RentLine& line : card.lines)
            printed += line.days * line.pieces * card.price.net() + line.handling;
    // 10 - 3 and 7 - 1 pieces stay out for 10 days at 12.5 % off. Handling is by weight, on the 13
    // and 7 pieces lent or returned; the piece sold bears none. The invoice's own 3 % is not in
    // this sum.
    EXPECT_NEAR(printed, (7 * 2 + 6 * 0.37) * 10 * 0.875 + (13 * 10 + 7 * 3.3) * 0.5, 1e-9);
    EXPECT_NEAR(printed, external.HLA_PCA, 1e-9);
}

TEST_F(RentInvoices, AReprintKeepsThePricesOfItsOwnKindUntilItIsComputedAgain) {
    issue(external);
    setDayPrice(3);
    addDiscount(database, {.card = "100001", .percent = 10});
    issue(internal);
    // The shared number is the point: stored prices have to be told apart by kind as well, or one
    // reprint would show the other's.
    ASSERT_EQ(external.HLA_DO1, internal.HLA_DO1);
    EXPECT_DOUBLE_EQ(rentBreakdown(station, external)->total, 200);
    // 10 pieces for 10 days at 3 less 10 %.
    EXPECT_DOUBLE_EQ(rentBreakdown(station, internal)->total, 270);

    addItem(database, {.card = "200001", .owned = 10, .rentPrice = 5});
    lend({"200001", 1});
    // The new card has no stored price yet and comes in at today's 5, adding 50 to the stored 200.
    EXPECT_DOUBLE_EQ(rentBreakdown(station, external)->total, 250);
    setDayPrice(1);
    // Still 250 and not 210, so the reprint before has stored the new card's price too.
    EXPECT_DOUBLE_EQ(rentBreakdown(station, external)->total, 250);

    // Edit keeps the invoice and its number; computing it again replaces the stored prices: 90 for
    // the first card after its 10 %, and 10 for the second.
    external.edit();
    FakturaNajem(station, external);
    EXPECT_DOUBLE_EQ(rentBreakdown(station, external)->total, 100);
    EXPECT_THAT(rowsOf(external, {"HLA_DO1", "HLA_PCA"}), ElementsAre("1|100"));
}

TEST_F(RentInvoices, TheHistoryFileStaysInItsFolderWhateverTheCodes) {
    addBranch(database, {.code = "/.."});
    lend({"100001", 4}, "/..");
    station.configuration.personalFolder = folder();
    issue(external, {.branch = "/.."});
    // The slash of the code becomes an underscore, next to the one that separates customer and
    // branch. The two dots that remain are harmless inside a name, and ".txt" follows them.
    EXPECT_THAT(files::read(folder() + "/HistPujcky_0000002__...txt").toStdString(),
                testing::HasSubstr(R"("21/03/2024","100001","2","001","4",)"));
}

TEST_F(RentInvoices, ACardEarnsByTheCustomersListAndDiscountAtEachBranch) {
    overwrite(data.ffOdberatele.EXT_SLE, 5.0);
    overwrite(data.ffSortiment.SOR_PC4, 100.0);
    addBranch(database, {.code = "002", .rentList = "D", .discount = 50});
    addDiscount(database, {.group = "000", .percent = 10});
    lend({"100001", 1}, "002");
    lend({"100001", 1}, "003");

    // Branch 001 earns 200 less the group's 10 %. Branch 002 earns 20 less the customer's 5 %, as
    // its own list D and 50 % do not count here. Branch 003 does not exist, so it adds nothing and
    // is named in a message.
    EXPECT_DOUBLE_EQ(NajemZaKartu(station, "100001", march), 180 + 19);
    EXPECT_THAT(messages.take(), ElementsAre(" Nenalezen odberatel 0000002/003"));
}

struct StoredRent : testing::TestWithParam<db::Engine>, Renting {
    StoredRent() : Renting(GetParam()) {}

    // Leaves the payment in edit; postPayment is what stores it.
    void enterPayment(double amount) {
        payment.append();
        payment.VYP_DO1 = external.HLA_DO1;
        payment.VYP_HOD = amount;
    }

    Vypisy payment{database};
};

TEST_P(StoredRent, NumberPricesAndTotalsAreStoredTogetherOrNotAtAll) {
    const auto compute = [&] {
        FakturaNajem(station, external);
        return true;
    };
    fillRentInvoice(external);
    expectAllOrNothing(database, compute);
    setDayPrice(3);
    external.edit();
    external.HLA_DOD = QDate(2024, 3, 22);
    expectAllOrNothing(database, compute);

    // Up to the 22nd a single day is billed, 10 * 3 = 30. The number is still 1, and the price row
    // was replaced, not added to.
    EXPECT_THAT(rowsOf(external, {"HLA_DO1", "HLA_DOD", "HLA_PCA"}), ElementsAre("1|22.03.2024|30"));
    EXPECT_THAT(rowsOf(dataPujc.ffPujcNajemPolCen, {"FNC_DO1", "FNC_KAV", "FNC_PC1"}), ElementsAre("1|100001|3"));
    EXPECT_EQ(rentBreakdown(station, external)->total, 30);
}

TEST_P(StoredRent, MoreMovementsTakeNoMoreStatements) {
    const auto statementsOfAnInvoice = [&] {
        int statements = 0;
        // One commit in so many also clears out old commit records, whatever the work was.
        database.setStatementHook([&](const QString& sql) { statements += !sql.startsWith("DELETE FROM db_commits"); });
        issue(external);
        // The hook refers to the local counter, so it has to go before the function returns.
        database.setStatementHook({});
        return statements;
    };
    const int withOneMovement = statementsOfAnInvoice();
    for (int i = 0; i < 40; ++i)
        lend({"100001", 1});
    // 40 more loans of the same card may add rows to read, but no query for each movement.
    EXPECT_LE(statementsOfAnInvoice(), withOneMovement);
}

TEST_P(StoredRent, PayingThePrintedAmountMarksTheInvoiceForGood) {
    setDayPrice(12.345634);
    issue(external);
    // Tax is rounded but the base is not: 1234.5634 + 259.26. The printed amount is therefore
    // 1493.82, slightly less than the stored total.
    ASSERT_NEAR(external.HLA_CUH, 1493.8234, 1e-9);
    enterPayment(1493.81);
    postPayment(payment, &external);
    EXPECT_FALSE(external.HLA_PLA);

    // This brings the payments to 1493.82; the 0.0034 still missing must not keep the invoice
    // open.
    enterPayment(0.01);
    expectAllOrNothing(database, [&] {
        postPayment(payment, &external);
        return true;
    });
    EXPECT_TRUE(external.HLA_PLA);

    payment.edit();
    // The payments now come to only 993.81, yet the mark stays.
    payment.VYP_HOD = -500;
    postPayment(payment, &external);
    EXPECT_THAT(rowsOf(external, {"HLA_PLA"}), ElementsAre("Ano"));
}

ON_BOTH_ENGINES(StoredRent);

} // namespace

TEST_F(RentInvoices, PiecesSoldAreBilledUpToTheTypedDateOfTheSale) {
    FakOdpro sale(database);
    sale.append();
    sale.HLA_ODB = "0000002";
    sale.HLA_ODP = "001";
    sale.HLA_CEN = "E";
    sale.HLA_DVS = QDate(2024, 3, 31);
    // The typed date differs from the invoice's own date, so the amount shows which one ends the
    // rent.
    sale.HLA_DZP = QDate(2024, 3, 26);
    numberDocument(sale, &Ciselnik::CIS_FAO);
    SaleLines selling(station, sale);
    DocumentLines line;
    selling.start(line);
    line.DOK_KAV = "100001";
    line.DOK_PC1 = 1000;
    line.DOK_DAN = 21;
    line.DOK_KUS = 4;
    ASSERT_TRUE(selling.add(line));
    sale.post();

    issue(external);
    // 10 pieces from the 21st to the 26th and the remaining 6 from then to the 31st make 160;
    // going by HLA_DVS it would be the full 200.
    EXPECT_EQ(external.HLA_PCA, 10 * 5 * 2 + 6 * 5 * 2);
}
