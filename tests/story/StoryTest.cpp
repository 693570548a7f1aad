// The rental cycle from an empty database to a paid invoice, as a new user would go through it.

#include "Workstation.h"
#include "core/tables/Invoices.h"
#include "core/tables/Stock.h"
#include "support/firm/Audit.h"
#include "support/firm/Rows.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Works through one rental from supplier to payment, then compares the database and the printed
// PDF with figures worked out by hand. open() and fill() send keys and wait for the next title, so
// that the keys after them find the right window. The steps up to takePartBack() begin and end in
// the main window; invoiceMarch() leaves the preview open for saveAsPdf(), which leaves the
// invoice list open for recordPayment(). The steps build on each other's records, so their order
// matters.
constexpr auto mainWindow = "Brelinda";
// await() compares only the beginning, so this is enough for a longer title.
constexpr auto invoiceList = "Přehled vydaných faktur";
// Suppliers and customers share a counter, and the repair account has taken its first number.
const QString supplier = "000002", customer = "0000003";
const QString frame = "100001", prop = "100002";

QString tabs(int count) {
    return QString(count, '\t');
}

struct Story : testing::TestWithParam<db::Engine> {
    Workstation at{GetParam()};

    void open(const QString& keys, const QString& title) {
        at.press(keys);
        at.await(title);
    }

    void fill(const QString& text, const QString& titleAfterwards) {
        at.type(text);
        at.await(titleAfterwards);
    }

    void makeSupplier() {
        open("shift+F3", "Přehled dodavatelů");
        open("F2", "ZakazniciEdit");
        fill("11111111\n\nOcel Kladno" + tabs(12) + '\n', "Přehled dodavatelů");
        open("Escape", mainWindow);
    }

    /// Bought at 600, sold at 1000, and lent at `dayRent` by list C.
    void makeItem(const QString& card, const QString& name, const QString& dayRent) {
        open("shift+F1", "Přehled skladu");
        open("F2", "Editace položky sortimentu");
        at.type(card + '\n' + name + "\n000\n21\nks\n" + tabs(5) + "000\n000\n000\n" + tabs(5));
        fill("600\n1000\n1000\n" + dayRent + "\n\n1000\n\n\n\n", "Přehled skladu");
        open("Escape", mainWindow);
    }

    void makeCustomer() {
        open("shift+F2", "Přehled odběratelů");
        open("F2", "Editace odběratele");
        fill("22222222\n\nStavby Novak\nDlouha 1\n26101\nPribram" + tabs(16) + '\n', "Přehled odběratelů");
        open("Escape", mainWindow);
    }

    void takeDelivery() {
        constexpr auto delivery = "Doklad příjemky od dodavate";
        open("shift+F7", "Přehled příjmů od dodavatelů");
        open("F2", delivery);
        at.type(supplier + '\n');
        for (const QString& card : {frame, prop}) {
            open("F2", "Příjem editace");
            fill(card + "\n01\n100\n\n", delivery);
        }
        open("Escape Escape", mainWindow);
    }

    void lend() {
        constexpr auto contract = "Doklad o zápůjčce";
        open("alt+d Return", "Přehled dokladů o zápůjčce");
        open("F2", contract);
        at.type(customer + "\n\n\n\n\n1.3.2024\n");
        for (const QString& line : {frame + "\n40", prop + "\n10"}) {
            open("F2", "Položka editace");
            fill(line + "\n\n", contract);
        }
        open("Escape Escape", mainWindow);
    }

    void takePartBack() {
        constexpr auto rentalReturn = "Doklad o vrácení zápůjčky";
        open("shift+F5", "Přehled dokladů  o vrácení");
        open("F2", rentalReturn);
        at.type(customer + "\n\n\n\n\n11.3.2024\n");
        open("F2", "Položka editace");
        // Fewer than the 40 lent, so 25 frames go on costing rent to the end of March.
        fill(frame + "\n15\n\n\n", rentalReturn);
        open("Escape Escape", mainWindow);
    }

    void invoiceMarch() {
        // The entry is found by its place in the menu, three below the one lend() takes, so an
        // entry added between them would break this step.
        open("alt+d Down Down Down Return", invoiceList);
        open("F2", "Tvorba nájemní faktury - externí");
        fill(customer + "\n\n1.3.2024\n31.3.2024\n1.4.2024\n31.3.2024\n15.4.2024\n2\nC\n" + QString(6, '\n'),
             "Náhled před tiskem");
    }

    void saveAsPdf() {
        open("F2", "Uložit sestavu");
        // The name has no folder; the test later looks for the file in documentsFolder(), under
        // the HOME that the Workstation gives the program.
        fill("faktura.pdf\n", "Náhled před tiskem");
        open("Escape", invoiceList);
    }

    void recordPayment() {
        open("F9", "Přehled úhrad");
        open("F2", "Uhrada dokladu");
        // The whole total, 2850 + 598,5 = 3448,5, after which the invoice is expected to read Ano.
        fill("001\nBV 17\n10.4.2024\n3448,5\n\n", "Přehled úhrad");
        open("Escape Escape", mainWindow);
    }
};

ON_BOTH_ENGINES(Story);

// The day of issue is free and the day of return is charged, so March costs:
//
//     40 frames x 10 days x 2,00 =   800
//     25 frames x 20 days x 2,00 = 1 000
//     10 props  x 30 days x 3,50 = 1 050
//     2 850 + 21 % VAT (598,50)  = 3 448,50
TEST_P(Story, FromAnEmptyDatabaseToAPaidInvoice) {
    at.start();
    at.await(mainWindow);
    // The supplier has to come before the customer: the shared counter gives 000002 to the first
    // and 0000003 to the second, and later steps type these numbers.
    makeSupplier();
    makeItem(frame, "Ram leseni", "2");
    makeItem(prop, "Stojka", "3,5");
    makeCustomer();
    takeDelivery();
    lend();
    takePartBack();
    invoiceMarch();
    saveAsPdf();
    recordPayment();
    at.press("alt+F4");
    // An ASSERT, since the figures below mean little if the program has not ended well.
    ASSERT_EQ(at.finish(), 0);

    db::Database database(at.settings());
    EXPECT_THAT(audit(database), IsEmpty());
    // Frames: 100 bought, 40 - 15 = 25 out, 75 in the store. Props: 100 bought, 10 out, 90 in the
    // store.
    EXPECT_THAT(rowsOf(Sortiment(database), {"SOR_KAV", "SOR_MAJ", "SOR_PUJ", "SOR_VOL"}),
                ElementsAre("100001|100|25|75", "100002|100|10|90"));
    EXPECT_THAT(rowsOf(FakNajem(database), {"HLA_DO1", "HLA_NAC", "HLA_Z22", "HLA_D22", "HLA_CUH", "HLA_PLA"}),
                ElementsAre("15000001|Stavby Novak|2850|598,5|3448,5|Ano"));

    // The dash sends the text to standard output, which run() returns.
    const QString pdf = Workstation::run("pdftotext", {"-layout", at.documentsFolder() + "/faktura.pdf", "-"});
    // The print shows two decimals where the row above has 598,5 and 3448,5.
    for (const char* expected : {"15000001", "Lešení Příbram s.r.o.", "Stavby Novak", "Ram leseni", "800,00", "1000,00",
                                 "1050,00", "2850,00", "598,50", "3448,50"})
        EXPECT_THAT(pdf.toStdString(), HasSubstr(expected));
}

} // namespace
