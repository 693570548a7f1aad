// A year of a small firm, by the keys of its clerk, from the first delivery to the accounting batch.

#include "core/tables/Bookings.h"
#include "core/tables/Firm.h"
#include "core/tables/Invoices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/files/Files.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "support/print/Printed.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto rentInvoiceList = "Přehled vydaných faktur - vyúčtování nájmu za období externí firmy";
const QString frame = "100001", prop = "100002", supplier = "000003";

/// Frames at 2 a day and props at 3,50 (list C), both sold at 1000 and bought at 600, and one supplier. The store is
/// empty, and the firm has no customer and no repair shop yet.
struct YearOfAFirm : testing::TestWithParam<db::Engine>, Clerk {
    YearOfAFirm() : Clerk(GetParam()) {
        addItem(database, {.card = frame});
        addItem(database, {.card = prop, .name = "Stojka", .rentPrice = 3.5});
        addSupplier(database);
    }

    /// The day begins once the last one's sweep of lapsed reservations has ended.
    void on(int day, int month) {
        mainWindow.sweep().wait();
        clock.time = QDateTime(QDate(2024, month, day), QTime(9, 0));
    }

    /// On list A for sales and C for rent, paying by transfer in 14 days; its first branch takes the same terms.
    void enterCustomer() {
        keys.press(Qt::SHIFT | Qt::Key_F2);
        keys.expectWindow("Přehled odběratelů");
        keys.press(Qt::Key_F2);
        keys.expectWindow("Editace odběratele");
        keys.enter("22222222");
        keys.fill("Oficiální název firmy", "Stavby Novák");
        keys.press(Qt::CTRL | Qt::Key_Tab);
        keys.fill("Splatnost faktur ve dnech", "14");
        keys.fill("Nejčastější forma úhrady faktur", "2");
        keys.press(Qt::CTRL | Qt::Key_Tab);
        keys.fill("Základní prodejní ceny dle ceníku", "A");
        keys.fill("Základní ceny pronájmu dle ceníku", "C");
        keys.pressButton("Zapiš");
        keys.expectWindow("Přehled odběratelů");
        customer = grid.selected("EXT_KOD");
        keys.press(Qt::Key_Escape);
        expectMainWindow();
    }

    /// One that takes what it mends on the repair account.
    void enterRepairShop() {
        keys.menu({"Číselníky", "Opravny"});
        keys.expectWindow("Přehled opraven");
        keys.press(Qt::Key_F2);
        keys.enter("Svařovna");
        keys.enter(); // an outside shop, a customer's branch
        keys.enter("0000001");
        keys.enter("001");
        keys.enter();
        keys.expectWindow("Přehled opraven");
        repairShop = grid.selected("Kod");
        keys.press(Qt::Key_Escape);
        expectMainWindow();
    }

    void deliver(const QList<std::pair<QString, int>>& lines) {
        keys.menu({"Doklady", "Příjem od dodavatele"});
        keys.expectWindow("Přehled příjmů od dodavatelů");
        keys.press(Qt::Key_F2);
        keys.enter(supplier);
        for (const auto& [card, count] : lines) {
            keys.press(Qt::Key_F2);
            keys.enter(card);
            keys.enter("01");
            keys.enter(QString::number(count));
            keys.enter();
        }
        keys.press(Qt::Key_Escape, 2);
        expectMainWindow();
    }

    /// From a list, a new document of the customer, and its lines by Enter alone.
    void writeLines(const QString& window, const QList<std::pair<QString, QString>>& lines) {
        keys.press(Qt::Key_F2);
        keys.expectWindow(window);
        keys.type(customer + "\n\n");
        for (const auto& [card, line] : lines) {
            keys.press(Qt::Key_F2);
            keys.type(card + '\n' + line);
            keys.expectWindow(window);
        }
    }

    void lend(const QList<std::pair<QString, QString>>& lines) {
        keys.menu({"Doklady", "Doklady o zápůjčce"});
        QList<std::pair<QString, QString>> typed;
        for (const auto& [card, count] : lines)
            typed.append({card, count + "\n\n"});
        writeLines("Doklad o zápůjčce", typed);
        keys.press(Qt::Key_Escape, 2);
        expectMainWindow();
    }

    /// The pieces that come back damaged are blocked, each line by its check box.
    void takeBack(const QList<std::pair<QString, QString>>& lines) {
        keys.press(Qt::SHIFT | Qt::Key_F5);
        writeLines("Doklad o vrácení zápůjčky", lines);
        keys.press(Qt::Key_Escape, 2);
        expectMainWindow();
    }

    /// Of the rent from the first day through the last, which the list then shows selected.
    void invoiceRent(const QString& from, const QString& through) {
        keys.menu({"Doklady", "Faktury pronájem externí"});
        keys.expectWindow(rentInvoiceList);
        keys.press(Qt::Key_F2);
        keys.enter(customer);
        keys.enter();
        keys.fill("Fakturovat nájem od", from);
        keys.fill("Fakturovat nájem do", through);
        keys.pressButton("Zapiš");
        keys.expectWindow(rentInvoiceList);
    }

    /// Of the invoice selected in its list, by the first type of payment.
    void pay(const QString& statement, const QString& amount) {
        keys.press(Qt::Key_F9);
        keys.expectWindow("Přehled úhrad");
        keys.press(Qt::Key_F2);
        keys.enter();
        keys.expectWindow("Přehled typu plateb");
        keys.enter();
        keys.enter(statement);
        keys.enter(clock.time.date().toString("d.M.yyyy"));
        keys.enter(amount);
        keys.enter();
        keys.press(Qt::Key_Escape);
    }

    QStringList rentInvoices() {
        return rowsOf(FakNajem(database),
                      {"HLA_DO1", "HLA_ODD", "HLA_DOD", "HLA_Z22", "HLA_D22", "HLA_CUH", "HLA_PLA"});
    }
    QStringList pieces() {
        return rowsOf(Sortiment(database), {"SOR_KAV", "SOR_MAJ", "SOR_PUJ", "SOR_PBL", "SOR_STA"});
    }

    QString customer, repairShop;
    Printouts printouts;
    AnsweredFileDialogs fileDialogs;
    GridReader grid{keys};
};

ON_BOTH_ENGINES(YearOfAFirm);

// The day of issue of a contract is free and the day of return is charged, as is the day of a sale.
TEST_P(YearOfAFirm, IsKeptByKeysAndItsFiguresAgreeWithTheHandWorkedOnes) {
    on(2, 1);
    enterCustomer();
    EXPECT_EQ(customer, "0000004"); // customers and suppliers share a counter, past the supplier and the repair account
    enterRepairShop();

    // 8 January: a hundred frames and forty props come from the supplier.
    on(8, 1);
    deliver({{frame, 100}, {prop, 40}});
    EXPECT_THAT(pieces(), ElementsAre("100001|100|||0", "100002|40|||0"));

    // 1 March: forty frames and ten props go out.
    on(1, 3);
    lend({{frame, "40"}, {prop, "10"}});

    // 11 March: fifteen frames come back, two of them broken, which the return blocks.
    on(11, 3);
    takeBack({{frame, "13\n\n\n"}, {frame, "2\n \n\n"}});
    ZapVratky returns(database);
    ASSERT_TRUE(returns.last());
    const QString returned = returns.HLA_DO1;

    // 12 March: the broken two go to the repair shop on the repair account.
    on(12, 3);
    keys.press(Qt::SHIFT | Qt::Key_F9);
    keys.expectWindow("Přehled škodních protokolů");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Protokol o poškození zapůjčeného materiálu");
    keys.type(customer + "\n\n" + returned + "\n");
    keys.press(Qt::Key_F2);
    keys.type(frame + "\n2\n" + repairShop + "\n");
    keys.expectWindow("Přehled opraven"); // the line takes only a code of three characters as typed
    keys.press(Qt::Key_Return);
    keys.type("prasklý rám");
    keys.press(Qt::CTRL | Qt::Key_Return);
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Přehled škodních protokolů");
    keys.press(Qt::Key_F10);
    keys.expectWindow("Převod na opravnu");
    keys.type(repairShop + "\n\n");
    keys.expectMessage("Převod na zápůjčku 0001000002 dokončen, převedeno 1 položek !");
    keys.press(Qt::Key_Escape);
    expectMainWindow();

    // 18 March: ten more props are reserved, and on 20 March they go out on the reservation.
    on(18, 3);
    keys.press(Qt::SHIFT | Qt::Key_F8);
    keys.expectWindow("Přehled rezervací v Brelinda");
    writeLines("Doklad o rezervaci v Brelinda", {{prop, "10\n\n"}});
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Přehled rezervací v Brelinda");
    on(20, 3);
    keys.press(Qt::Key_F10);
    keys.expectWindow("Převod blokace na zápůjčku");
    keys.type("\n\n\n\n\n");
    keys.expectMessage("Převod na zápůjčku 0001000003 dokončen !");
    // The return still blocks its two, which the protocol has sent on; the block lapses after five days. Read while
    // the list is open: back in the main window, the day's sweep sets out to cancel the block, which expired on 16
    // March.
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_DOK", "BLO_KAV", "BLO_KUS", "BLO_REK", "BLO_TYP"}),
                ElementsAre("0003000001|100001|2||", "0004000001|100001|0|2|1", "0003000002|100002|0||0"));
    keys.press(Qt::Key_Escape);
    expectMainWindow();
    EXPECT_THAT(rowsOf(ZapujDen(database), {"ZAP_DOK", "ZAP_EXT", "ZAP_OPE", "ZAP_KAV", "ZAP_KUS"}),
                ElementsAre("0001000001|0000004|001|100001|40", "0001000001|0000004|001|100002|10",
                            "0002000001|0000004|002|100001|-13", "0002000001|0000004|002|100001|-2",
                            "0001000002|0000001|001|100001|2", "0001000003|0000004|001|100002|10"));

    // March, from the 1st through the 31st:
    //     40 frames x 10 days (2nd-11th)  x 2,00 =   800,00
    //     25 frames x 20 days (12th-31st) x 2,00 = 1 000,00
    //     10 props  x 30 days (2nd-31st)  x 3,50 = 1 050,00
    //     10 props  x 11 days (21st-31st) x 3,50 =   385,00
    //                                              3 235,00 + 21 % VAT 679,35 = 3 914,35
    on(1, 4);
    invoiceRent("1.3.2024", "31.3.2024");
    EXPECT_THAT(rentInvoices(), ElementsAre("15000001|01.03.2024|31.03.2024|3235|679,35|3914,35|"));
    EXPECT_EQ(printouts.take().lineWith("k úhradě"), "Celková částka k úhradě | 3914,35");

    // 10 April: the customer pays it.
    on(10, 4);
    pay("BV 4", "3914,35");
    keys.press(Qt::Key_Escape);
    expectMainWindow();

    // 15 April: the stocktaking finds 72 frames in the store, where the books say 100 owned less 25 at the customer's
    // and 2 at the repair shop, 73: one is gone.
    on(15, 4);
    keys.menu({"Doklady", "Inventury skladu"});
    keys.expectWindow("Přehled inventur skladu");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Soupis inventurních položek skladu");
    keys.enter("Jarní");
    keys.enter("001");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Inventura položka");
    keys.enter(frame);
    keys.enter("72");
    keys.enter();
    keys.press(Qt::Key_F10);
    keys.expectWindow("Ukončení inventury ");
    keys.press(Qt::Key_Down, 2);
    keys.pressButton("Prověď");
    keys.expectWindow("Přehled inventur skladu");
    EXPECT_EQ(grid.selected("HLA_UZA"), "Uzavřeno");
    keys.press(Qt::Key_Escape);
    expectMainWindow();
    EXPECT_THAT(rowsOf(DenikPujc(database), {"DEN_OPE", "DEN_KAV", "DEN_KUS"}),
                ElementsAre("001|100001|100", "001|100002|40", "010|100001|-1"));

    // 1 June: the frames' rent rises to 2,50 a day.
    on(1, 6);
    keys.menu({"Doklady", "Doklady o přecenění"});
    keys.expectWindow("Přehled změn cen na skladu");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Doklad přecenění položek skladu");
    keys.enter("C-2024");
    keys.enter("Nájem rámů");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Přecenění - prodej-nájem");
    keys.enter(frame);
    for (const QString price : {"1000", "1000", "2,5", "2", "1000", "2", "2"})
        keys.enter(price);
    keys.enter();
    keys.expectWindow("Doklad přecenění položek skladu");
    keys.press(Qt::Key_Escape, 2);
    expectMainWindow();

    // 15 June: the customer buys five of the frames it has on rent, at 1000: 5 000,00 + 1 050,00 VAT = 6 050,00.
    on(15, 6);
    keys.press(Qt::SHIFT | Qt::Key_F6);
    keys.expectWindow("Přehled vydaných faktur - odprodej z pronájmu");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Faktura vydaná odběrateli - odprodej z pronájmu");
    keys.type(customer + "\n\n");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Editace položky faktury");
    keys.type(frame + "\n\n\n5\n\n\n");
    keys.expectWindow("Faktura vydaná odběrateli - odprodej z pronájmu");
    keys.press(Qt::Key_F8);
    keys.expectWindow("Výběr typu dokladu pro tisk");
    keys.press(Qt::Key_F8);
    keys.expectWindow("Přehled vydaných faktur - odprodej z pronájmu");
    EXPECT_THAT(rowsOf(FakOdpro(database), {"HLA_Z22", "HLA_D22", "HLA_CUH"}), ElementsAre("5000|1050|6050"));
    EXPECT_THAT(printouts.take().lineWith("Rám lešení").toStdString(), testing::HasSubstr("5000,00"));
    EXPECT_THAT(printouts.take().lineWith("Rám lešení").toStdString(), testing::HasSubstr("5"));
    keys.press(Qt::Key_Escape);
    expectMainWindow();

    // 20 June: one of them comes back, and a credit note gives its 1 000,00 + 210,00 VAT = 1 210,00 back.
    on(20, 6);
    keys.menu({"Doklady", "Dobropisy"});
    keys.expectWindow("Přehled vydaných dobropisů");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Dobropis vydaný  odběrateli");
    keys.enter(customer);
    keys.enter();
    keys.press(Qt::Key_F2);
    keys.expectWindow("Editace položky dobropisu");
    keys.enter(frame);
    keys.enter("01");
    keys.enter("1");
    for (int field = 0; field < 4; ++field)
        keys.enter();
    keys.expectWindow("Dobropis vydaný  odběrateli");
    keys.press(Qt::Key_F8);
    keys.expectWindow("Výběr typu dokladu pro tisk");
    keys.pressButton("Tisk");
    keys.expectWindow("Přehled vydaných dobropisů");
    EXPECT_THAT(rowsOf(Dobropisy(database), {"HLA_Z22", "HLA_D22", "HLA_CUH"}), ElementsAre("1000|210|1210"));
    EXPECT_THAT(printouts.take().lineWith("Rám lešení").toStdString(), testing::HasSubstr("1000,00"));
    keys.press(Qt::Key_Escape);
    expectMainWindow();

    // 25 June: the transport to the site, two runs at 500: 1 000,00 + 210,00 VAT = 1 210,00, paid on the 30th.
    on(25, 6);
    keys.press(Qt::SHIFT | Qt::Key_F11);
    keys.expectWindow("Přehled obecných faktur  ( Faktury bez vazby na sklad )");
    keys.press(Qt::Key_F2);
    keys.expectWindow("Obecná faktura vydaná odběrateli");
    keys.enter(customer);
    keys.press(Qt::Key_F2);
    keys.expectWindow("Editace položky faktury");
    keys.type("Doprava na stavbu\t");
    keys.enter("2");
    keys.enter("ks");
    keys.enter("500");
    keys.enter();
    keys.enter();
    keys.expectWindow("Obecná faktura vydaná odběrateli");
    keys.press(Qt::Key_Escape);
    keys.expectWindow("Přehled obecných faktur  ( Faktury bez vazby na sklad )");
    EXPECT_EQ(printouts.take().lineWith("k úhradě"), "Celková částka zboží k úhradě | 1210,00");
    on(30, 6);
    pay("BV 6", "1210");
    EXPECT_THAT(rowsOf(FakVolHla(database), {"HLA_Z22", "HLA_D22", "HLA_CUH", "HLA_PLA"}),
                ElementsAre("1000|210|1210|Ano"));
    keys.press(Qt::Key_Escape);
    expectMainWindow();

    // April through June, from the 1st of April through the 30th of June, all at the new price of the frames:
    //     25 frames x 76 days (1 April-15 June) x 2,50 =  4 750,00
    //     20 frames x 15 days (16th-30th June)  x 2,50 =    750,00
    //     20 props  x 91 days (30 + 31 + 30)    x 3,50 =  6 370,00
    //                                                    11 870,00 + 21 % VAT 2 492,70 = 14 362,70
    on(1, 7);
    invoiceRent("1.4.2024", "30.6.2024");
    EXPECT_THAT(rentInvoices(), ElementsAre("15000001|01.03.2024|31.03.2024|3235|679,35|3914,35|Ano",
                                            "15000002|01.04.2024|30.06.2024|11870|2492,7|14362,7|"));
    EXPECT_EQ(printouts.take().lineWith("k úhradě"), "Celková částka k úhradě | 14362,70");
    keys.press(Qt::Key_Escape);
    expectMainWindow();

    // The basis of July: at the customer's, 20 frames x 31 days x 2,50 = 1 550,00 and 20 props x 31 days x 3,50 =
    // 2 170,00, together 3 720,00; at the repair shop, on the repair account, 2 frames x 31 days x 2,50 = 155,00.
    on(1, 8);
    keys.menu({"Podkladová sestava fakturace"});
    keys.expectWindow("Sestava přehledu dokladů");
    keys.type("1.7.2024\n31.7.2024\n\n\n");
    const Printed basis = printouts.take();
    EXPECT_THAT(basis.lines(), ElementsAre("Sestava podkladů k fakturaci od 01.07.2024 do 31.07.2024",
                                           "Odb. | Pob. | Název pobočky | Ceník | Sleva % | Nájem Kč",
                                           "0000001 | 001 | Opravna | C | 0,00 | 155,00",
                                           "0000004 | 001 | Stavby Novák | C | 0,00 | 3720,00",
                                           "Celkem nájem za období bez DPH | 3875,00"));
    expectMainWindow();

    // The batch of the invoices issued up to July.
    fileDialogs.answer = folder() + "/UNIX.DAV";
    keys.menu({"Export do účetnictví"});
    keys.expectWindow("Export do účetnictví");
    keys.fill("Export faktur vystavených od data", "01.01.2024");
    keys.fill("Export faktur vystavených do data", "31.07.2024");
    keys.fill("Číslo dávky ", "1");
    keys.pressButton("Generuj");
    keys.expectMessage("Export dat ukončen.");
    expectMainWindow();
    const QStringList batch = QString::fromLatin1(files::read(*fileDialogs.answer)).split("\r\n", Qt::SkipEmptyParts);
    // Two lines for each rent invoice, the whole and the tax, and one for the general invoice; sales and credit
    // notes go to the books by another road.
    QStringList heads;
    for (const QString& line : batch) {
        EXPECT_EQ(line.size(), 458);
        heads << line.left(
            72); // issued, due, the kind, the line and batch numbers, the invoice, the amount, the account
    }
    EXPECT_THAT(heads, ElementsAre("01.04.202415.04.2024501     1   1       15000001          3914.35+311101",
                                   "01.04.202415.04.2024501     2   1       15000001             0.00+311101",
                                   "01.07.202415.07.2024501     3   1       15000002         14362.70+311101",
                                   "01.07.202415.07.2024501     4   1       15000002             0.00+311101",
                                   "25.06.2024  .  .    204     5   1     0013000001          1210.00+818101"));

    mainWindow.sweep().wait();
    // Owned: 100 frames, less the lost one and the five sold, and 40 props. Out: 20 frames and 20 props at the
    // customer's, and 2 frames at the repair shop. The return's block has lapsed. The shop holds the frame that came
    // back on the credit note.
    EXPECT_THAT(pieces(), ElementsAre("100001|94|22|0|1", "100002|40|20|0|0"));
    EXPECT_THAT(audit(database), IsEmpty());
}

} // namespace
