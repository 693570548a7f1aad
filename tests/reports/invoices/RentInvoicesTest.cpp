/*
 * Runs rentals through the whole path from stock movements to paper, for the external and the
 * in-house rent invoice. Items and rental documents go into the database, compute() fills a header
 * and lets FakturaNajem work out the rent, and the print methods turn the result into pages.
 * Prices, discounts and movements must therefore be in place before compute(). The variant is also
 * set before it, since variants differ in the days charged and not only in wording.
 */
#include "reports/invoices/RentInvoices.h"
#include "core/DocumentTexts.h"
#include "core/Notes.h"
#include "invoicing/RentInvoice.h"
#include "platform/files/Files.h"
#include "platform/files/Paths.h"
#include "platform/text/Numbers.h"
#include "reports/documents/Documents.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rents.h"
#include "support/firm/Rows.h"

#include <QBuffer>

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

/// Four frames at 2 a day go out on 10 March and come back on the 20th. Handling costs 5 a frame.
struct RentInvoicePrint : DocumentPrintTest {
    RentInvoicePrint() {
        addCustomer(database);
        // A price by weight: with 10 kg to a frame it makes 5 a frame, so four frames cost 20 on
        // the way out and 20 on the way back.
        overwrite(data.ffSortiSkup.SSK_CMN, 0.5);
        lendAndTakeBack({.card = "100001"});
    }

    // Loan and return share one number, told apart by their kind. Four zeros before a six-digit
    // card give the ten digits seen in print, as in 0000100001. Four pieces for the ten days from
    // 10 to 20 March make 40 piece-days, the factor behind most rents expected below.
    void lendAndTakeBack(SampleItem item) {
        item.owned = 4;
        addItem(database, item);
        const QString document = "0000" + item.card;
        addRentalDocument(station, {.number = document, .date = {2024, 3, 10}, .lines = {{item.card, 4}}});
        addRentalDocument(
            station,
            {.kind = RentalDocument::Return, .number = document, .date = {2024, 3, 20}, .lines = {{item.card, 4}}});
    }

    // Can be called again on the same header after prices, variant or rentals have changed; the
    // loops below rely on that.
    void compute(RentInvoiceHeader& invoice, const SampleRentInvoice& sample = {}) {
        fillRentInvoice(invoice, sample);
        FakturaNajem(station, invoice);
    }

    Printed printExternal() { return pagesOf(rentInvoice(station, external)); }
    Printed printInternal() { return pagesOf(inHouseRentInvoice(station, internal)); }

    void installAs(int variant) {
        station.configuration.userRequestType = variant;
        QImage logo(400, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        QBuffer bytes(&station.logo);
        logo.save(&bytes, "BMP");
    }

    FakNajem external{database};
    FakNajemInt internal{database};
};

TEST_F(RentInvoicePrint, EveryCrownIsOnALineOfTheBreakdown) {
    compute(external, {.discount = 10, .billsHandling = true, .paymentForm = "1"});
    // Set after compute(), so the advance comes off in the printed total only. The discount covers
    // handling too: (80 + 40) less 10 % is 108, plus 22.68 tax is 130.68, less 30 is 100.68, and
    // 0.32 of rounding makes 101.
    overwrite(external.HLA_ZAL, 30.0);
    EXPECT_EQ(external.HLA_PCA.get(), 80 + 20 + 20);
    EXPECT_THAT(
        printExternal().lines(),
        IsSupersetOf({
            "Položka | 100001 | Rám lešení, 10 Kg/Mj",
            "01.03.2024 | Stav účtu | 0 | tj od01.03 do 10.03.2024 | 9 | 2,00 | 0 | 0,00",
            "10.03.2024 | 0000100001 | Zápůjčka | 4 | 4 | tj od10.03 do 20.03.2024 | 10 | 2,00 | 4 | 80,00 | 20,00",
            "20.03.2024 | 0000100001 | Vratka | -4 | 0 | tj od20.03 do 31.03.2024 | 11 | 2,00 | 0 | 0,00 | 20,00",
            "31.03.2024 | Stav účtu | 0",
            "Celkem základní cena pronájmu bez slev | 80,00",
            "Celkem cena manipulace | 40,00",
            "Sleva na pronájem v % | 10,00",
            "Základ daně z přidané hodnoty sazba 21% | 108,00",
            "Částka daně z přidané hodnoty sazba 21% | 22,68",
            "Odpočet zálohy | -30,00",
            "Haléřové vyrovnání | 0,32",
            "Celková částka k úhradě | 101,00",
        }));
}

TEST_F(RentInvoicePrint, ADocumentNumberOfTenDigitsKeepsApartFromTheMovement) {
    compute(external, {});
    const Printed printed = printExternal();
    const print::Text& number = printed.find("0000100001");
    // A gap has to remain between the right edge of the number and the left edge of the next cell.
    // The number gets it by being set smaller than 8 points.
    EXPECT_GE(printed.find("Zápůjčka").area.left() - number.area.right(), 0.05);
    EXPECT_LT(number.font.points, 8);
}

TEST_F(RentInvoicePrint, AnInternalInvoiceIsRoundedUpAndLeavesItsFile) {
    // 80 less 3.7 % is 77.04. Ordinary rounding would give 77, so the 78 expected shows that an
    // in-house invoice goes up.
    compute(internal, {.discount = 3.7});
    // Remembered before printing, to show that the booked sum stays as computed while paper shows
    // the rounded one.
    const double booked = internal.HLA_CUH;
    EXPECT_THAT(printInternal().lines(), Contains("Úhrnná částka faktury v Kč | 78,00"));
    // Read through a newly opened table, so the 0.96 has to be in the database and not just in the
    // object used for printing.
    EXPECT_NEAR(FakNajemInt(database).HLA_FHV, 78 - 77.04, 1e-9);
    EXPECT_EQ(internal.HLA_CUH.get(), booked);
    const QByteArray file = files::read(files::path(station.configuration.personalFolder, "ZapujckaFakturace.txt"));
    EXPECT_TRUE(file.contains(R"("0000002";"001";"100001";)")) << file.toStdString();
}

TEST_F(RentInvoicePrint, WithoutTheFolderForExportsAnInternalInvoiceIsStillPrinted) {
    // The export file cannot be written into a folder that does not exist. The invoice must come
    // out all the same, with the full 80.
    station.configuration.personalFolder += "/gone";
    compute(internal);
    EXPECT_THAT(printInternal().lines(), Contains("Úhrnná částka faktury v Kč | 80,00"));
}

TEST_F(RentInvoicePrint, TheSumsLeaveOutTheHandlingOfACardThatIsNotBilled) {
    // This card's return in February, with no loan before it, puts the customer at -4 until the
    // loan of 31 March evens it out. Counting that loan's handling of 20 would raise the sum from
    // 40 to 60.
    addItem(database, {.card = "100002", .owned = 20});
    addRentalDocument(station,
                      {.kind = RentalDocument::Return, .number = "1", .date = {2024, 2, 1}, .lines = {{"100002", 4}}});
    addRentalDocument(station, {.number = "2", .date = {2024, 3, 31}, .lines = {{"100002", 4}}});
    compute(external, {.billsHandling = true});
    EXPECT_THAT(printExternal().lines(), IsSupersetOf({"Celkem cena pronájmu | 80,00", "Celkem cena manipulace | 40,00",
                                                       "Celkem fakturovaná cena pronájmu bez DPH | 120,00"}));
}

TEST_F(RentInvoicePrint, ACashInvoiceThatComesToWholeCrownsShowsNoRounding) {
    // Divided by the 40 piece-days, so the rent is 90.08. Tax of 18.9168 prints as 18,92 and the
    // sum is exactly 109,00. The 0.0032 missing from the unrounded figures must not bring up a
    // rounding row.
    overwrite(data.ffSortiment.SOR_PC3, 90.08 / 40);
    compute(external, {.paymentForm = "1"});
    const Printed printed = printExternal();
    EXPECT_THAT(printed.lines(), Contains("Celková částka k úhradě | 109,00"));
    EXPECT_EQ(printed.lineWith("Haléřové vyrovnání"), "");
}

TEST_F(RentInvoicePrint, ItsRoundingIsWhatTheTotalLeavesOfTheFiguresAsPrinted) {
    overwrite(data.ffSortiment.SOR_PC3, 70.005 / 40); // a base with a third decimal, taxed 14.70
    struct Case {
        QString paymentForm, rounding, due;
    };
    // 70,01 + 14,70 = 84,71. Payment form 1 is cash and goes to 85,00 with 0,29 of rounding; form
    // 2 is billed to the cent and has no rounding row.
    for (const Case& sample : {Case{"1", "Haléřové vyrovnání | 0,29", "85,00"}, {"2", "", "84,71"}}) {
        SCOPED_TRACE(sample.paymentForm);
        compute(external, {.paymentForm = sample.paymentForm});
        const Printed printed = printExternal();
        printed.screenshot("rent-invoice-rounding-" + sample.paymentForm);
        EXPECT_THAT(printed.lines(),
                    IsSupersetOf<QStringList>({"Celková cena pronájmu bez daně z přidané hodnoty | 70,01",
                                               "Částka daně z přidané hodnoty sazba 21% | 14,70",
                                               "Celková částka k úhradě | " + sample.due}));
        EXPECT_EQ(printed.lineWith("Haléřové vyrovnání"), sample.rounding);
    }
}

TEST_F(RentInvoicePrint, ACardAtTheFootOfAPageIsNotPrintedOver) {
    // Each pass adds one card still out since February, which pushes the following rows further
    // down the page until a card has met the foot at many different heights.
    for (int idleCards = 1; idleCards <= 26; ++idleCards) {
        const QString card = QString::number(idleCards).rightJustified(6, '0');
        addItem(database, {.card = card, .owned = 1});
        addRentalDocument(station, {.number = card, .date = {2024, 2, 1}, .lines = {{card, 1}}});
        for (const int variant : {0, 1, 2, 3, 5}) {
            installAs(variant);
            compute(internal);
            // Texts at the same height are joined into one row, so a row holding both the page
            // number and a rental period means that the two were printed over each other.
            EXPECT_THAT(printInternal().lines().filter("Strana").filter("tj od"), testing::IsEmpty());
        }
    }
}

TEST_F(RentInvoicePrint, EachInstallationHasItsOwnWording) {
    // For each variant, a text that some row of the external and of the in-house invoice must
    // contain.
    const struct {
        int variant;
        const char* external;
        const char* internal;
    } cases[] = {
        {0, "Daňový doklad - Faktura Brno", "Vídeňská 12 Brno 639 00"},
        {1, "Faktura číslo", "VNITROPODNIKOVÁ FAKTURA Č: 16000002"},
        {2, "Vystavil : | Bednění s.r.o.", "Rám lešení, sleva  12,50%"},
        {3, "Konst.symbol:", "Organizační prvek č:/"},
        {4, "Souhrnný podklad pro fakturaci za období od 01.03.2024 do 31.03.2024", "Podklad pro fakturaci č:"},
        {5, "Rám lešení, sleva  12,50%, 859", "639 00"},
        {6, "tj od10.03 do 20.03.2024 | 11 | 1,75 | 4 | 77,00", "tj od21.03 do 31.03.2024 | 11"},
    };
    // Brings the daily price from 2 to 1.75. Variant 6 also counts the day of return: 10 to 20
    // March is 11 days, so 4 x 11 x 1.75 = 77, and the next period starts on the 21st.
    addDiscount(database, {.card = "100001", .percent = 12.5});
    overwrite(data.ffSortiment.SOR_EAN, QString("859"));
    for (const auto& [variant, onExternal, onInternal] : cases) {
        installAs(variant);
        compute(external);
        compute(internal);
        const Printed first = printExternal(), second = printInternal();
        EXPECT_NE(first.lineWith(onExternal), "") << first.text();
        EXPECT_NE(second.lineWith(onInternal), "") << second.text();
        first.screenshot("rent-invoice-" + QString::number(variant));
        second.screenshot("in-house-rent-invoice-" + QString::number(variant));
    }
}

TEST_F(RentInvoicePrint, ABasisForInvoicingSumsTheRentOfEachGroup) {
    installAs(4);
    lendAndTakeBack({.card = "100002", .rentPrice = 5, .group = "001"});
    lendAndTakeBack({.card = "100003", .rentPrice = 1});
    compute(internal, {.billsHandling = true});
    // Groups come before card numbers, so 100003 is printed ahead of 100002. Group 000 sums 80 +
    // 40 = 120 and group 001 sums 40 x 5 = 200. Handling is billed here but stays out of these
    // subtotals.
    EXPECT_THAT(printInternal().lines().filter(QRegularExpression("Položka|mezisoučet")),
                ElementsAre("Položka | 100001 | Rám lešení", "Položka | 100003 | Rám lešení",
                            "Celkem mezisoučet za skupinu sortimentu 000 | 120,00", "Položka | 100002 | Rám lešení",
                            "Celkem mezisoučet za skupinu sortimentu 001 | 200,00"));
}

TEST_F(RentInvoicePrint, AtAnyLengthEveryLineIsPrintedAndTheClosingBoxesStayTogether) {
    saveDocumentText(database, TextNumber::BelowTotals, {numbered("Podmínka", 6), 10});
    // The constructor has already lent one card and each pass adds another, so the counter equals
    // the number of cards on the invoice. Variants, groups and note lengths change along with it.
    for (int cards = 2; cards <= 21; ++cards) {
        const int variant = cards % 7;
        installAs(variant);
        lendAndTakeBack({.card = QString::number(100000 + cards), .group = QString::number(cards % 3)});
        compute(external, {.discount = 3, .billsHandling = true, .paymentForm = "1"});
        compute(internal);
        for (const RentInvoiceHeader* invoice : std::initializer_list<RentInvoiceHeader*>{&external, &internal}) {
            // Gives 0, 4, 8 or 12 lines of notes, which shifts the closing boxes independently of
            // the number of cards.
            saveNote(database, invoice->HLA_DO1, numbered("Poznámka", cards % 4 * 4));
            const bool isExternal = invoice == &external;
            const Printed printed = isExternal ? printExternal() : printInternal();
            SCOPED_TRACE(printed.text().toStdString());
            // Each card has three periods: before the loan, while it is out and after the return.
            // With 21 cards that makes 63 rows.
            EXPECT_EQ(printed.lines().filter("tj od").size(), 3 * cards);
            // Totals and signature must both be on the last page, which also keeps them together.
            EXPECT_EQ(printed.pageOf(isExternal ? "Celková cena pronájmu" : "Úhrnná částka"), printed.pageCount());
            EXPECT_EQ(printed.pageOf("Za zhotovitele:"), printed.pageCount());
            // The counts 15 to 21 cover each of the seven variants once, with the longest
            // invoices.
            if (cards > 14) printed.screenshot(QString("long-%1-%2").arg(isExternal ? "ext" : "int").arg(variant));
        }
    }
}

} // namespace
