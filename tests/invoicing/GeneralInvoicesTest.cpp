#include "invoicing/GeneralInvoices.h"
#include "invoicing/TaxDocuments.h"

#include "core/NumberSeries.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString badRate = "Daň může nabývat pouze hodnot 0,15,21%";

/// A general invoice, numbered and kept in edit under its lock as its window keeps it.
struct GeneralInvoice : FirmOnBothEngines {
    GeneralInvoice() {
        addCustomer(database);
        header.append();
        header.HLA_ODB = "0000002";
        header.HLA_ODP = "001";
        numberDocument(header, &Ciselnik::CIS_FAL, lock);
    }

    /// A line of `count` at `price`, or of a typed total when the count is 0.
    bool add(double count, double price, double rate, const QString& text = "Doprava") {
        line.cancel(); // as the window cancels a line that was not posted
        lines.start(line);
        line.FAP_NAC = text;
        line.FAP_KUS = count;
        line.FAP_PC1 = count == 0 ? 0 : price;
        line.FAP_PCC = lineTotal(count, price, price);
        line.FAP_DPH = rate;
        return lines.add(line);
    }

    /// The line stored last.
    bool correct(double total, double rate) {
        line.cancel();
        line.edit();
        line.FAP_PCC = total;
        line.FAP_DPH = rate;
        return lines.correct(line, line.FAP_KUS);
    }

    QStringList totals() {
        return rowsOf(FakVolHla(database),
                      {"HLA_DO1", "HLA_Z00", "HLA_Z05", "HLA_Z22", "HLA_D05", "HLA_D22", "HLA_CUH", "HLA_FHV"});
    }
    QStringList storedLines() {
        return rowsOf(FakVolPol(database), {"FAP_DO1", "FAP_KUS", "FAP_PC1", "FAP_PCC", "FAP_DPH", "FAP_NAC"});
    }

    FakVolHla header{database};
    QString number = "0013000001", next = "0013000002";
    std::optional<db::EditLock> lock;
    FakVolPol line{database};
    GeneralLines lines{station, header};
};
ON_BOTH_ENGINES(GeneralInvoice);

TEST_P(GeneralInvoice, EachLineIsFiledByTheClassOfItsRate) {
    EXPECT_TRUE(add(2.5, 100, 21)); // 250 and 52,50
    EXPECT_TRUE(add(0, 1000, 15));  // a typed total: 1000 and 150
    EXPECT_TRUE(add(1, 300, 0));    // no tax
    EXPECT_TRUE(add(1, 100, 20));   // the previous high rate still counts with the high class
    EXPECT_FALSE(add(1, 100, 7));   // in no class: refused, and the line is left for the window to cancel
    EXPECT_THAT(messages.take(), ElementsAre(badRate));
    line.cancel();

    EXPECT_THAT(totals(), ElementsAre(number + "|300|1000|350|150|72,5|1872,5|"));
    EXPECT_THAT(storedLines(), ElementsAre(number + "|2,5|100|250|21|Doprava", number + "|0|0|1000|15|Doprava",
                                           number + "|1|300|300|0|Doprava", number + "|1|100|100|20|Doprava"));
    EXPECT_TRUE(header.isEditing());

    // A change takes out what the line was stored with and files the new amounts, here in another class.
    EXPECT_TRUE(correct(200, 21));
    EXPECT_THAT(totals(), ElementsAre(number + "|300|1000|450|150|94,5|1994,5|"));
    EXPECT_FALSE(correct(200, 9));
    line.cancel();
    EXPECT_THAT(messages.take(), ElementsAre(badRate));
    EXPECT_THAT(totals(), ElementsAre(number + "|300|1000|450|150|94,5|1994,5|"));
}

TEST_P(GeneralInvoice, ALineAChangeAndACopyAreAllOrNothing) {
    expectAllOrNothing(database, [&] { return add(2, 50, 21); });
    expectAllOrNothing(database, [&] { return correct(300, 15); });

    MemVolPol copied;
    loadGeneralLines(database, header.HLA_DO1, copied);
    header.post();
    lock.reset();
    FakVolHla copy(database);
    std::optional<db::EditLock> copyLock;
    const auto startCopy = [&](const QString& customer) {
        copy.cancel();
        copy.append();
        copy.HLA_ODB = customer;
        copy.HLA_ODP = "001";
        copy.HLA_DO2 = "OBJ-1";
    };
    overwrite(OdbPob(database).POS_SPL, 14.0);
    overwrite(OdbPob(database).POS_FUH, QString("1"));
    startCopy("0000009"); // no such customer, so no price list: it stays a new invoice without lines
    EXPECT_FALSE(copyGeneralInvoice(station, copy, copied, copyLock));
    EXPECT_FALSE(copyLock);
    expectAllOrNothing(database, [&] {
        startCopy("0000002");
        try {
            return copyGeneralInvoice(station, copy, copied, copyLock);
        } catch (const Error&) {
            EXPECT_FALSE(copyLock);
            throw;
        }
    });
    EXPECT_TRUE(copyLock);
    // The customer's sale list, the branch's terms, and the copied order.
    EXPECT_THAT(rowsOf(FakVolHla(database), {"HLA_ODP", "HLA_NAC", "HLA_CEN", "HLA_DSP", "HLA_FUH", "HLA_DO2"}),
                ElementsAre("001|||||", "001|Stavby Novák|A|29.03.2024|1|OBJ-1"));
    EXPECT_THAT(totals(), ElementsAre(number + "|0|300|0|45|0|345|", next + "|0|300|0|45|0|345|"));
    EXPECT_THAT(storedLines(), ElementsAre(number + "|2|50|300|15|Doprava", next + "|2|50|300|15|Doprava"));
}

TEST_P(GeneralInvoice, ACopyWithALineInNoClassTakesNoNumber) {
    EXPECT_TRUE(add(1, 100, 21));
    MemVolPol copied;
    loadGeneralLines(database, header.HLA_DO1, copied);
    copied.last();
    copied.edit();
    copied.FAP_DPH = 9; // a rate of two changes ago
    copied.post();
    header.post();
    lock.reset();
    FakVolHla copy(database);
    copy.append();
    copy.HLA_ODB = "0000002";
    copy.HLA_ODP = "001";
    std::optional<db::EditLock> copyLock;
    EXPECT_FALSE(copyGeneralInvoice(station, copy, copied, copyLock));
    EXPECT_THAT(messages.take(), ElementsAre(badRate));
    EXPECT_FALSE(copyLock);
    EXPECT_THAT(totals(), ElementsAre(number + "|0|0|100|0|21|121|"));
}

TEST(GeneralInvoiceClosing, TheTotalIsRoundedToWholeUnitsHalvesToEven) {
    struct Case {
        double base, tax, total, rounding;
    };
    Firm firm;
    FakVolHla header(firm.database);
    for (const Case& sample : {Case{1000, 234.5, 1234, -0.5}, Case{1000, 235.5, 1236, 0.5}, Case{-12.5, 0, -12, 0.5},
                               Case{99, 0.49, 99, -0.49}, Case{0, 0, 0, 0}}) {
        header.append();
        header.HLA_Z22 = sample.base;
        header.HLA_D22 = sample.tax;
        Ukonceni(header);
        Ukonceni(header); // closing again starts from the classes, not from the total
        EXPECT_DOUBLE_EQ(header.HLA_CUH, sample.total);
        EXPECT_NEAR(header.HLA_FHV, sample.rounding, 1e-9);
        header.cancel();
    }
}

TEST(GeneralInvoiceColours, AnUnpaidInvoiceIsDueUntilItsDayAndOverdueAfter) {
    Firm firm;
    FakVolHla invoice(firm.database);
    invoice.append();
    invoice.HLA_DSP = QDate(2024, 3, 14);
    invoice.HLA_CUH = 100;
    EXPECT_EQ(dunningOf(invoice, {2024, 3, 15}), Dunning::Overdue);
    EXPECT_EQ(dunningOf(invoice, {2024, 3, 14}), Dunning::Due);
    invoice.HLA_PLA = true;
    EXPECT_EQ(dunningOf(invoice, {2024, 3, 15}), Dunning::None);
    invoice.HLA_PLA = false;
    invoice.HLA_CUH = 0;
    EXPECT_EQ(dunningOf(invoice, {2024, 3, 15}), Dunning::None);
}

TEST(GeneralInvoiceType, IsOneTwoOrThree) {
    for (const QString typed : {"1", "2", " 3 "})
        EXPECT_TRUE(isGeneralInvoiceType(typed)) << typed.toStdString();
    for (const QString typed : {"", "0", "4", "12", "a"})
        EXPECT_FALSE(isGeneralInvoiceType(typed)) << typed.toStdString();
}

} // namespace
