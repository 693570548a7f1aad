/*
 * Prints general invoices from a header and its lines, and compares the rows, pictures and
 * messages that result. Lines and header totals are filed separately: addLine stores one line,
 * while setTotals or Ukonceni deals with the sums, so a test has to keep the two in agreement
 * itself. The installation's variant, set through installAs, decides on title, logo and the
 * in-house form, and has to be set before printing. Later changes to the posted header go between
 * edit() and post().
 */
#include "reports/invoices/GeneralInvoice.h"

#include "core/Notes.h"
#include "core/tables/Invoices.h"
#include "invoicing/TaxDocuments.h"
#include "reports/documents/Documents.h"

#include <QBuffer>

using testing::Contains;
using testing::IsSupersetOf;

namespace {

/// A general invoice to the first branch of a customer, with its lines in range.
struct GeneralInvoicePrint : DocumentPrintTest {
    GeneralInvoicePrint() {
        addCustomer(database);
        invoice.append();
        invoice.HLA_DO1 = number;
        invoice.HLA_ODB = "0000002";
        invoice.HLA_ODP = "001";
        invoice.HLA_DVS = QDate(2024, 3, 15);
        invoice.HLA_DZP = QDate(2024, 3, 15);
        invoice.HLA_DSP = QDate(2024, 3, 29);
        invoice.HLA_FUH = "2";
        invoice.HLA_MEN = "CZK";
        invoice.HLA_DO2 = "OBJ-7";
        invoice.HLA_DO5 = "2301";
        invoice.post();
        // Limits the lines to this invoice's number. addLine writes the same number into FAP_DO1,
        // so whatever it adds falls within the range.
        lines.setRange(lines.DO1, number);
    }

    // The total is passed in and not worked out from count and price, which allows a line with a
    // bare amount: count 0, price 0, total 1000.
    void addLine(double count, double price, double total, double rate, const QString& text = "Doprava na stavbu") {
        lines.append();
        lines.FAP_DO1 = number;
        lines.FAP_KUS = count;
        lines.FAP_MJE = "ks";
        lines.FAP_PC1 = price;
        lines.FAP_PCC = total;
        lines.FAP_DPH = rate;
        lines.FAP_NAC = text;
        lines.post();
    }
    /// The header's classes as the lines filed them.
    void setTotals(double z00, double z05, double z22, double fhv = 0) {
        invoice.edit();
        invoice.HLA_Z00 = z00;
        invoice.HLA_Z05 = z05;
        invoice.HLA_Z22 = z22;
        // The fields end in 05 and 22, but the rates are 15 and 21 %. A base of 1000 in the first
        // gives 150 of tax, a base of 150 in the second gives 31.50. Nothing is rounded here.
        invoice.HLA_D05 = z05 * 0.15;
        invoice.HLA_D22 = z22 * 0.21;
        invoice.HLA_FHV = fhv;
        invoice.post();
    }

    Printed print() { return pagesOf(generalInvoice(station, invoice, lines)); }

    // The logo is stored for every variant, so whether a picture appears on the page depends on
    // the variant alone.
    void installAs(int variant) {
        station.configuration.userRequestType = variant;
        QImage logo(400, 100, QImage::Format_RGB32);
        logo.fill(Qt::darkCyan);
        QBuffer bytes(&station.logo);
        logo.save(&bytes, "BMP");
    }

    FakVolHla invoice{database};
    FakVolPol lines{database};
};

TEST_F(GeneralInvoicePrint, ATaxInvoiceShowsEachLineAndItsClassesByTheirRates) {
    addLine(2.5, 100, 250, 21);
    addLine(0, 0, 1000, 15, "Montáž lešení");
    addLine(-1, 100, -100, 21, "Vrácená záloha"); // prints as a counted line, with its sign
    addLine(1, 0, 0, 21, "Zdarma");               // a line of total 0 never prints
    // Matches the lines: 1000 at 15 %, and 250 - 100 = 150 at 21 %. The amount due is 1150 + 150 +
    // 31.50 + 0.50 = 1332. The line without a count leaves its count and unit price cells out of
    // the row.
    setTotals(0, 1000, 150, 0.5);
    const Printed printed = print();
    printed.screenshot("general-invoice");

    EXPECT_THAT(printed.lines(),
                IsSupersetOf({"Doprava na stavbu | 2,5 ks | 100,00 | 250,00 | 52,50 | 21",
                              "Montáž lešení | 1000,00 | 150,00 | 15",
                              "Vrácená záloha | -1 ks | 100,00 | -100,00 | -21,00 | 21",
                              "Celkem součet fakturovaných položek | 1150,00",
                              "Základ daně z přidané hodnoty sazba 15% | 1000,00 | CZK",
                              "Základ daně z přidané hodnoty sazba 21% | 150,00 | CZK",
                              "Haléřové vyrovnání | 0,50 | CZK", "Celková částka zboží k úhradě | 1332,00 | CZK"}));
    // lineWith gives an empty string when no row contains the text.
    EXPECT_EQ(printed.lineWith("Zdarma"), "");
    EXPECT_THAT(printed.lines(), Contains("Daňový doklad - Faktura Brno"));
}

TEST_F(GeneralInvoicePrint, ItsRoundingIsWhatTheTotalLeavesOfTheFiguresAsPrinted) {
    addLine(2, 2500, 5000, 21);
    addLine(1, 850.50, 850.50, 21);
    struct Case {
        QString currency;
        double discount;
        QString due;
    };
    // The printed figures must add up: 5850,50 + 1228,61 = 7079,11, so the rounding shown is -0,11
    // for 7079,00. HLA_SBD is an amount, not a percentage: 100 lowers the sum due to 6979,00 and
    // leaves the rounding alone. Euro invoices are rounded to whole units just as crowns are.
    for (const Case& sample : {Case{"CZK", 0, "7079,00"}, {"EUR", 0, "7079,00"}, {"CZK", 100, "6979,00"}}) {
        SCOPED_TRACE(sample.currency + " " + QString::number(sample.discount));
        invoice.edit();
        invoice.HLA_MEN = sample.currency;
        invoice.HLA_SBD = sample.discount;
        invoice.HLA_Z22 = 5850.50;
        // Comes to 1050 + 178.605 = 1228.605, right between two cents. Adding the base and taking
        // it off again keeps the tiny binary error of that arithmetic, which a plain 1228.605
        // might not have.
        invoice.HLA_D22 = (5000.0 / 100 * 21 + 5000 - 5000) + (850.50 / 100 * 21 + 850.50 - 850.50); // as filed
        // Has to run after currency, discount, base and tax are set, and before post(), so that
        // the record is stored complete.
        Ukonceni(invoice);
        invoice.post();
        const Printed printed = print();
        printed.screenshot("general-invoice-rounding-" + sample.currency + "-" + QString::number(sample.discount));

        const QString currency = " | " + sample.currency;
        EXPECT_THAT(printed.lines(), IsSupersetOf({"Celková cena zboží bez daně z přidané hodnoty | 5850,50" + currency,
                                                   "Částka daně z přidané hodnoty sazba 21% | 1228,61" + currency,
                                                   "Haléřové vyrovnání | -0,11" + currency,
                                                   "Celková částka zboží k úhradě | " + sample.due + currency}));
        // The record keeps the exact 7079 - 7079.105 = -0.105, while paper shows -0,11. Printing
        // must not write its own figure back.
        EXPECT_NEAR(invoice.HLA_FHV, -0.105, 1e-9); // stored as it was
    }
}

TEST_F(GeneralInvoicePrint, TheTitleIsTheInstallations) {
    addLine(1, 100, 100, 21);
    setTotals(0, 0, 100);
    struct Case {
        int variant;
        bool hasTitle, hasLogo;
    };
    // Variant 0 prints the title as text, 1 prints neither title nor logo, 3 and 6 print the logo
    // in place of the title.
    for (const Case& sample : {Case{0, true, false}, {1, false, false}, {3, false, true}, {6, false, true}}) {
        SCOPED_TRACE(sample.variant);
        installAs(sample.variant);
        const Printed printed = print();
        printed.screenshot("general-invoice-" + QString::number(sample.variant));
        EXPECT_EQ(printed.lineWith("Daňový doklad - Faktura Brno").isEmpty(), !sample.hasTitle);
        EXPECT_EQ(printed.document.pages.front().pictures.size(), size_t(sample.hasLogo));
    }
}

TEST_F(GeneralInvoicePrint, ALongDescriptionGoesOnUnderTheCaptionsOfTheNextPage) {
    QStringList words;
    for (int word = 0; word < 120; ++word)
        words << "lešení" + QString::number(word);
    for (int line = 0; line < 50; ++line)
        addLine(1, 10, 10, 21, line == 17 ? words.join(' ') : "Položka " + QString::number(line));
    saveNote(database, number, {"Poznámka k faktuře"});
    setTotals(0, 0, 500);
    installAs(3);
    invoice.edit();
    invoice.HLA_MEN = "EUR";
    invoice.post();
    const Printed printed = print();
    printed.screenshot("general-invoice-eur");

    ASSERT_EQ(printed.pageCount(), 3);
    for (const QString page : {"1", "2"})
        EXPECT_EQ(printed.lines().filter("Strana " + page + ", pokračování na další staně").size(), 1);
    EXPECT_THAT(printed.lines(2), Contains("Název položky | mj. | Cena/mj. | Celkem | Daň Kč | v %"));
    // The last word found exactly once shows that the description was neither cut off at the page
    // break nor printed twice.
    EXPECT_EQ(printed.lines().filter("lešení119").size(), 1);
    EXPECT_THAT(printed.lines(), Contains("Celková částka zboží k úhradě | 605,00 | EUR"));
    EXPECT_EQ(printed.lineWith("Daňový doklad"), "");
}

TEST_F(GeneralInvoicePrint, AnInHouseInvoiceTotalsTheBasesOnly) {
    installAs(2);
    station.configuration.printTexts.VnitroFirma = "Bednění Morava";
    station.configuration.printTexts.VnitroVystavil = "Jana Malá";
    addLine(2, 500, 1000, 21);
    setTotals(0, 0, 1000);
    // The printout is kept in a variable because its report kind is checked before it is turned
    // into pages.
    const Printout printout = generalInvoice(station, invoice, lines);
    EXPECT_EQ(printout.report, Report::InHouseGeneralInvoice);
    const Printed printed = pagesOf(printout);
    printed.screenshot("in-house-general-invoice");

    // Only the base of 1000 is due, although setTotals also filed 210 of tax. The template
    // argument is spelled out because the list mixes QString with plain literals, from which no
    // element type can be deduced. The 2301 comes from HLA_DO5.
    EXPECT_THAT(printed.lines(),
                IsSupersetOf<QStringList>({"VNITROPODNIKOVÁ FAKTURA Č: " + number, "IČ",
                                           "Organizační prvek č: | Organizační prvek č:/2301",
                                           "Úhrnná částka faktury v CZK | 1000,00", "Vystavil : | Jana Malá"}));
    EXPECT_EQ(printed.lineWith("Haléřové"), "");
}

TEST_F(GeneralInvoicePrint, AMissingBranchDrawsNothing) {
    invoice.edit();
    // No such branch exists for this customer, so printing stops before the first row and shows
    // one message.
    invoice.HLA_ODP = "009";
    invoice.post();
    EXPECT_THAT(print().lines(), testing::IsEmpty());
    EXPECT_THAT(messages.take(), testing::ElementsAre("Nelzeleny údaje o odběrateli"));
}

} // namespace
