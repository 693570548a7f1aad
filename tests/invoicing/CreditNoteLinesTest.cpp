/*
 * Posts, corrects and refuses lines of a credit note, then compares the line itself, the journal,
 * the shop's stock and the header's totals with worked amounts. One header stays in edit for a
 * whole test, and its totals grow with each line posted. Adding and correcting both go through
 * orCancel, so a refused line is back in its stored state before the next call. The destructor
 * audits the database, so every test has to end with card, stock and journal in agreement.
 */
#include "invoicing/CreditNoteLines.h"

#include "catalogue/DocumentLoaders.h"
#include "catalogue/Operations.h"
#include "catalogue/Postings.h"
#include "core/NumberSeries.h"
#include "core/tables/DocumentLines.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/Prices.h"
#include "core/tables/Shop.h"
#include "core/tables/Stock.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

#include <QScopeGuard>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString card = "100001";

/// A credit note to a customer priced from list "A", numbered and kept in edit as its window keeps it; the shop holds
/// 5 pieces of the card.
struct CreditNote : FirmOnBothEngines {
    CreditNote() {
        addItem(database, {.card = card, .stockPrice = 80});
        addCustomer(database);
        // The stock comes from a posted receipt, not from a field written directly, so the journal
        // accounts for the 5 pieces when the audit runs.
        EXPECT_TRUE(ZapisPohybuVar(station, {card, "01", "0000000098", JournalOperation::receipt, 80, 21, 5}));
        header.append();
        header.HLA_ODB = "0000002";
        header.HLA_ODP = "001";
        header.HLA_CEN = "A";
        numberDocument(header, &Ciselnik::CIS_DOB, lock);
    }
    ~CreditNote() override { EXPECT_THAT(audit(database), IsEmpty()); }

    void pricesWithVat() { overwrite(Ceniky(database).CEN_DPH, true); }
    void markUpCustomer() { overwrite(Odberatele(database).EXT_KAL, "B"); }

    // A count of 0 makes a value line: price is then the whole amount credited and no pieces move.
    // Whether price includes VAT depends on the price list and the customer.
    bool add(double count, double price, double rate = 21) {
        lines.start(line);
        line.DOK_KAV = card;
        line.DOK_IND = "01";
        line.DOK_KUS = count;
        line.DOK_PC1 = price;
        line.DOK_NC1 = 80;
        line.DOK_DAN = rate;
        return orCancel([&] { return lines.add(line); });
    }

    /// The line stored last.
    bool correct(double count, std::optional<double> price = {}) {
        // Read before the new count is typed, because only the difference is posted: 3 changed to
        // 1 enters the journal as -2.
        const double previous = line.DOK_KUS;
        line.edit();
        line.DOK_KUS = count;
        if (price) line.DOK_PC1 = *price;
        return orCancel([&] { return lines.correct(line, previous); });
    }

    /// As the window does, which cancels a line that was not posted.
    bool orCancel(const std::function<bool()>& post) {
        // The guard also runs when post throws, so a posting that breaks off leaves no line open.
        auto cancel = qScopeGuard([this] { line.cancel(); });
        const bool posted = post();
        if (posted) cancel.dismiss();
        return posted;
    }

    QStringList totals() {
        // The totals are read through a second table object, which needs the row stored; edit then
        // reopens the header for further lines.
        header.post();
        header.edit();
        return rowsOf(Dobropisy(database), {"HLA_CUH", "HLA_PCA", "HLA_NCA", "HLA_Z22", "HLA_D22", "HLA_Z05"});
    }
    QStringList journal() {
        Denik rows(database);
        // Narrowed to this document, which leaves out the receipt and the sale posted under other
        // numbers.
        rows.setRange(rows.DOK, header.HLA_DO1.get());
        return rowsOf(rows, {"DEN_OPE", "DEN_KUS", "DEN_HPC", "DEN_DAN"});
    }
    QStringList shown() { return rowsOf(line, {"DOK_KUS", "DOK_PC1", "DOK_PCC", "DOK_PCS", "DOK_NCC", "DOK_DPH"}); }
    double stock() {
        Sklad variant(database);
        // -1 keeps a missing variant apart from an empty shop.
        return variant.find(variant.KAV, card, "01") ? variant.SKL_STA.get() : -1;
    }

    Dobropisy header{database};
    std::optional<db::EditLock> lock;
    DocumentLines line;
    // Built from header, so it has to be declared after it.
    CreditNoteLines lines{station, header};
};
ON_BOTH_ENGINES(CreditNote);

TEST_P(CreditNote, GoodsAndMoneyAreCreditedAndChangedByTheirDifference) {
    pricesWithVat();
    ASSERT_TRUE(add(3, 121));
    EXPECT_TRUE(correct(1));
    EXPECT_TRUE(correct(3));
    EXPECT_FALSE(correct(3)); // nothing to post
    EXPECT_EQ(stock(), 8);
    EXPECT_THAT(shown(), ElementsAre("3|121|363|363|240|63"));

    ASSERT_TRUE(add(0, 121));
    EXPECT_TRUE(correct(0, 96.8));
    // With 21 % included, 121 is 100 net, so 3 pieces post 300. The value line drops from 100 to
    // 96.8 / 1.21 = 80 and posts -20.
    EXPECT_THAT(journal(),
                ElementsAre("008|3|300|21", "008|-2|-200|21", "008|2|200|21", "208|0|100|21", "208|0|-20|21"));
    EXPECT_THAT(rowsOf(line, {"DOK_KUS", "DOK_PCC", "DOK_DPH"}), ElementsAre("3|363|63", "0|96,8|16,8"));
    // 363 + 96.8 = 459.8, on bases of 300 + 80 and tax of 63 + 16.8. The value line adds nothing
    // to the goods totals 363 and 240.
    EXPECT_THAT(totals(), ElementsAre("459,8|363|240|380|79,8|0"));
    EXPECT_THAT(messages.take(), IsEmpty());
}

TEST_P(CreditNote, AMarkUpCustomerCreditsPricesWithoutVatWhateverTheList) {
    pricesWithVat();
    markUpCustomer();
    ASSERT_TRUE(add(2, 100));
    ASSERT_TRUE(add(0, 100, 15)); // the reduced class
    // VAT goes on top here: 200 + 42 and 100 + 15 make 357.
    EXPECT_THAT(totals(), ElementsAre("357|242|160|200|42|100"));
}

TEST_P(CreditNote, ARateOutsideTheClassesOrGoodsSoldAgainAreRefusedFirst) {
    EXPECT_FALSE(add(1, 100, 10));
    EXPECT_TRUE(add(2, 100, 20)); // a previous rate keeps its class
    // 5 + 2 - 6 leaves 1 piece, while lowering the line from 2 to 0 would take out 2.
    ASSERT_TRUE(ZapisPohybuVar(station, {card, "01", "0000000099", JournalOperation::sale, 100, 21, -6}));
    EXPECT_FALSE(correct(0)); // the shop holds only one of the two pieces now
    EXPECT_TRUE(correct(1));
    EXPECT_THAT(messages.take(), ElementsAre("Daň může nabývat pouze hodnot 0,15,21%", "Na skladě je pouze 1 kusů !"));
    EXPECT_THAT(totals(), ElementsAre("120|120|80|100|20|0"));
    EXPECT_EQ(stock(), 0);
}

TEST_P(CreditNote, ARefusedWriterIsToldForGoodsAndForMoney) {
    markUpCustomer();
    Sortiment item(database);
    ASSERT_TRUE(item.find(item.KAV, card));
    item.remove();
    EXPECT_FALSE(add(1, 100));
    EXPECT_FALSE(add(0, 100));
    EXPECT_THAT(messages.take(), ElementsAre("Nepotvrzen zápis do karty", "Nepotvrzen zápis slevy do karty"));
    EXPECT_THAT(journal(), IsEmpty());
    // Nothing was filed, so the totals are still blank rather than 0.
    EXPECT_THAT(totals(), ElementsAre("|||||"));

    item.append(); // for the audit
    item.SOR_KAV = card;
    item.SOR_SKL = true;
    item.SOR_STA = 5;
    item.post();
}

TEST_P(CreditNote, EachLineIsPostedWholeOrNotAtAll) {
    header.HLA_DO2 = "0000000077";
    expectAllOrNothing(database, [&] { return add(2, 100); });
    expectAllOrNothing(database, [&] { return correct(1); });
    expectAllOrNothing(database, [&] { return add(0, 50); });
    expectAllOrNothing(database, [&] { return correct(0, 30); });
    // One row for each of the four changes: attempts that failed left none behind.
    EXPECT_THAT(journal(), ElementsAre("008|2|200|21", "008|-1|-100|21", "208|0|50|21", "208|0|-20|21"));
    EXPECT_THAT(totals(), ElementsAre("157,3|121|80|130|27,3|0"));
    // Typed before the first line, it has to outlast the postings that were rolled back.
    EXPECT_THAT(rowsOf(Dobropisy(database), {"HLA_DO2"}), ElementsAre("0000000077"));
}

TEST_P(CreditNote, AReopenedValueLineIsChangedByItsAmount) {
    pricesWithVat();
    ASSERT_TRUE(add(0, 121));
    line.close();
    // The next correction gets the earlier amount from the loaded row alone: 121 to 96.8 is -20
    // net.
    GetDobropis(station, line, header.HLA_DO1, PriceMode::WithVat);
    ASSERT_THAT(rowsOf(line, {"DOK_KUS", "DOK_PC1", "DOK_PCC"}), ElementsAre("0|121|121"));
    line.first();
    EXPECT_TRUE(correct(0, 96.8));
    EXPECT_THAT(journal(), ElementsAre("208|0|100|21", "208|0|-20|21"));
    EXPECT_THAT(totals(), ElementsAre("96,8|||80|16,8|0"));
}

} // namespace
