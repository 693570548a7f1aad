/*
 * Sells rented frames through SaleLines and checks what one line changes together: document rows,
 * the journal, rental movements and the totals of the header. The fixture prepares the store, the
 * rentals and two open invoices; add() and correct() then fill the shared line cursor as a window
 * would and hand it over. Tests read the tables back as joined strings, so a single comparison
 * covers whole rows. After a test the audit goes over the database, also where lines were refused.
 */
#include "invoicing/SaleLines.h"

#include "catalogue/Prices.h"
#include "core/NumberSeries.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"

#include <QScopeGuard>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString frame = "100001";

/// Frames in three variants of the rental store, 6, none and 10 of them; a type "A" customer, and a type "B" one,
/// whose branches have 12 and 4 of them on rent; and a sale invoice to each, just numbered.
struct Selling : FirmOnBothEngines {
    Selling() {
        addItem(database, {.card = frame, .owned = 6, .stockPrice = 600, .salePrice = 1000});
        addVariant(database, {.card = frame, .variant = "02", .stockPrice = 620});
        addVariant(database, {.card = frame, .variant = "03", .stockPrice = 650, .owned = 10});
        addCustomer(database);
        addCustomer(database, {.code = "0000003", .name = "Lešení Král"});
        Odberatele customer(database);
        customer.find(customer.KOD, "0000003");
        customer.edit();
        customer.EXT_KAL = "B";
        customer.post();
        addRentalDocument(station, {.lines = {{frame, 12}}});
        addRentalDocument(station, {.number = "0000000002", .customer = "0000003", .lines = {{frame, 4}}});
        start(invoice, "0000002");
        start(toMarkUp, "0000003");
    }
    void TearDown() override { EXPECT_THAT(audit(database), IsEmpty()); }

    // Leaves the header in edit, so a test can still type into it before the first line is added.
    void start(FakOdpro& header, const QString& customer) {
        header.append();
        header.HLA_ODB = customer;
        header.HLA_ODP = "001";
        header.HLA_NAC = "Stavby";
        header.HLA_CEN = "E";
        header.HLA_DVS = QDate(2024, 3, 14);
        numberDocument(header, &Ciselnik::CIS_FAO);
    }

    bool add(SaleLines& lines, double count, const QString& variant = {}, double rate = 21, double price = 900) {
        // A refused line may still be in edit, and a cursor in edit throws when it is moved.
        line.cancel();
        line.last();
        lines.start(line);
        line.DOK_KAV = frame;
        line.DOK_IND = variant;
        line.DOK_NAZ = "Rám lešení";
        line.DOK_SKU = "000";
        line.DOK_PC1 = price;
        line.DOK_NC1 = 650;
        line.DOK_DAN = rate;
        line.DOK_KUS = count;
        return lines.add(line);
    }

    bool correct(SaleLines& lines, int row, double count) {
        line.first();
        for (int i = 0; i < row; ++i)
            line.next();
        // The old count has to be read before the edit overwrites it, because the correction posts
        // the difference between the two.
        const double previous = line.DOK_KUS;
        line.edit();
        line.DOK_KUS = count;
        // As the window does, also after an error.
        const auto dropUnposted = qScopeGuard([this] { line.cancel(); });
        return lines.correct(line, previous);
    }

    QStringList rows() {
        return rowsOf(line, {"DOK_CIS", "DOK_IND", "DOK_KUS", "DOK_PC1", "DOK_NC1", "DOK_PCC", "DOK_DPH"});
    }
    QStringList journal() { return rowsOf(DenikPujc(database), {"DEN_OPE", "DEN_IND", "DEN_KUS", "DEN_HPC"}); }
    QStringList movements() { return rowsOf(ZapujDen(database), {"ZAP_DOK", "ZAP_OPE", "ZAP_KUS"}); }
    // For 10 frames at 900 with 21% tax the base is 9000, the tax 1890 and the total 10890. The
    // third figure is the cost at stock prices, 6 x 600 + 4 x 650 = 6200.
    QString totals(const FakOdpro& header) {
        return QStringList{header.HLA_CUH.asText(), header.HLA_PCA.asText(), header.HLA_NCA.asText(),
                           header.HLA_Z22.asText(), header.HLA_D22.asText()}
            .join('|');
    }

    FakOdpro invoice{database};
    FakOdpro toMarkUp{database};
    DocumentLines line;
    SaleLines selling{station, invoice};
    SaleLines markingUp{station, toMarkUp};
};
ON_BOTH_ENGINES(Selling);

TEST_P(Selling, AListPriceLineSpreadsOverTheVariantsAndAChangePostsTheDifference) {
    // Variant 01 gives its 6 frames, 02 has none and 03 gives the other 4. Each row takes the
    // stock price of its variant, 600 or 650, whatever cost add() typed, while the rental movement
    // stays one row of -10.
    ASSERT_TRUE(add(selling, 10));
    EXPECT_THAT(rows(), ElementsAre("0012000001|01|6|900|600|5400|1134", "0012000001|03|4|900|650|3600|756"));
    EXPECT_THAT(movements(), ElementsAre("0000000001|001|12", "0000000002|001|4", "0012000001|003|-10"));
    EXPECT_THAT(journal(), ElementsAre("004|01|-6|-5400", "004|03|-4|-3600"));
    EXPECT_EQ(totals(invoice), "10890|10890|6200|9000|1890");

    // Going from 6 to 4 pieces adds a journal row of 2 x 900 = 1800 and leaves the earlier rows as
    // they were.
    ASSERT_TRUE(correct(selling, 0, 4));
    EXPECT_THAT(rows(), ElementsAre("0012000001|01|4|900|600|3600|756", "0012000001|03|4|900|650|3600|756"));
    EXPECT_THAT(journal(), ElementsAre("004|01|-6|-5400", "004|03|-4|-3600", "004|01|2|1800"));
    EXPECT_EQ(totals(invoice), "8712|8712|5000|7200|1512");
    ASSERT_TRUE(correct(selling, 1, 0));
    EXPECT_EQ(branchHolding(database, "0000002", "001", frame), 8);

    // The branch has 8 left, and may buy them back up to that.
    EXPECT_FALSE(correct(selling, 1, 9));
    EXPECT_TRUE(correct(selling, 1, 8));
    EXPECT_THAT(messages.take(), ElementsAre("Nepotvrzen zápis do karty"));
}

TEST_P(Selling, ARefusedLineLeavesNothingAndSaysWhy) {
    // A mark-up line needs no rent: it takes the rental store's pieces, and may give some back.
    ASSERT_TRUE(add(markingUp, 9, "03", 21, 700));
    EXPECT_TRUE(add(markingUp, -1, "03", 21, 700));
    EXPECT_THAT(movements(), ElementsAre("0000000001|001|12", "0000000002|001|4"));
    // Variant 03 has 10 - 9 + 1 = 2 frames left, so 3 are too many.
    EXPECT_FALSE(add(markingUp, 3, "03"));
    // Drops the message of that refusal, so that the list below holds just those of the next four
    // lines.
    messages.take();

    const QStringList before = journal();
    EXPECT_FALSE(add(selling, 0));
    EXPECT_FALSE(add(selling, 13)) << "more than the branch has on rent";
    // The branch has 12 on rent, but the store holds 6 of variant 01 and 2 of 03, which is the 8
    // in the message. Selling exactly 8 succeeds at the end.
    EXPECT_FALSE(add(selling, 9)) << "more than the variants hold";
    EXPECT_FALSE(add(selling, 2, {}, 19)) << "a rate of no class";
    EXPECT_THAT(messages.take(), ElementsAre("Nepotvrzen zápis do karty", "Na skladě Brelinda je pouze 8 kusů !",
                                             "Daň může nabývat pouze hodnot 0,15,21%"));
    EXPECT_EQ(journal(), before);
    EXPECT_EQ(totals(invoice), "||||");
    EXPECT_TRUE(add(selling, 8));
}

TEST_P(Selling, ALineIsWholeOrNotAtAllAndTheTypedHeaderSurvives) {
    invoice.HLA_DO2 = "OBJ-7";
    // The line is passed as a callable that can be run again: add() first cancels what an earlier
    // attempt left in the cursor.
    expectAllOrNothing(database, [&] { return add(selling, 8); });
    expectAllOrNothing(database, [&] { return correct(selling, 0, 3); });
    expectAllOrNothing(database, [&] { return add(markingUp, 2, "03", 21, 700); });

    // A fresh cursor shows the stored headers, while invoice itself is still in edit. The costs
    // prove that every step counted once: 3 x 600 + 2 x 650 = 3100, and 2 x 650 = 1300 for the
    // mark-up.
    EXPECT_THAT(rowsOf(FakOdpro(database), {"HLA_DO2", "HLA_NCA"}), ElementsAre("OBJ-7|3100", "|1300"));
    EXPECT_TRUE(invoice.isEditing());
    EXPECT_EQ(branchHolding(database, "0000002", "001", frame), 7);
}

TEST_P(Selling, APriceListWithVatPricesTheLinesWithIt) {
    Ceniky list(database);
    ASSERT_TRUE(list.find(list.KEY, "E"));
    list.edit();
    list.CEN_DPH = true;
    list.post();
    EXPECT_EQ(taxDocumentPriceMode(database, invoice), PriceMode::WithVat);
    // Both headers name list "E"; the type "B" customer keeps prices without VAT all the same.
    EXPECT_EQ(taxDocumentPriceMode(database, toMarkUp), PriceMode::WithoutVat);

    // The price of 1210 holds 210 of tax at 21%, so the journal gets the base of 1000.
    ASSERT_TRUE(add(selling, 1, {}, 21, 1210));
    EXPECT_THAT(journal(), ElementsAre("004|01|-1|-1000"));
    EXPECT_EQ(totals(invoice), "1210|1210|600|1000|210");
}

/// A line without a window reads its customer's row once; one whose window holds that customer does not read it.
TEST_P(Selling, ALineReadsItsCustomerOnceOrNotAtAll) {
    int reads = 0;
    database.setStatementHook([&, customers = Odberatele(database).name()](const QString& sql) {
        if (sql.contains(customers, Qt::CaseInsensitive)) ++reads;
    });
    // The hook refers to the local counter, and the audit in TearDown still runs statements after
    // the test body has ended, so the hook must be gone by then.
    const auto dropHook = qScopeGuard([this] { database.setStatementHook({}); });
    ASSERT_TRUE(add(selling, 2));
    ASSERT_TRUE(correct(selling, 0, 1));
    EXPECT_EQ(reads, 2);

    const auto held = std::make_shared<HeldCustomer>();
    Odberatele customer(database);
    customer.find(customer.KOD, "0000002");
    held->take(&customer);
    SaleLines inWindow{station, invoice, held};
    // Finding the customer above reads the same table, so the count starts again here.
    reads = 0;
    ASSERT_TRUE(add(inWindow, 2));
    ASSERT_TRUE(correct(inWindow, 0, 3));
    EXPECT_EQ(reads, 0);
    EXPECT_THAT(rows(), ElementsAre("0012000001|01|3|900|600|2700|567", "0012000001|01|2|900|600|1800|378"));

    // Held for another customer, it is not this invoice's.
    customer.find(customer.KOD, "0000003");
    held->take(&customer);
    reads = 0;
    // Variant 01 has 6 - 3 - 2 = 1 frame left, and this line takes it.
    ASSERT_TRUE(add(inWindow, 1));
    EXPECT_EQ(reads, 1);
    EXPECT_THAT(journal(), testing::Contains("004|01|-1|-900"));
}

} // namespace
