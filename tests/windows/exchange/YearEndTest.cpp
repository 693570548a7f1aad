// The year-end transfer as the clerk does it: the old year's files out of its database, a new database from the
// set-up, and the files read into it in their order, each by its command.

#include "core/tables/Bookings.h"
#include "core/tables/Firm.h"
#include "core/tables/Invoices.h"
#include "core/tables/Partners.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "exchange/MasterData.h"
#include "platform/db/Database.h"
#include "platform/text/Numbers.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"
#include "support/keys/GridReader.h"
#include "support/print/Printed.h"

#include <QDir>
#include <QProcess>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr auto newYear = "2025";

/// A value as the import leaves it: a guarded number that was empty takes its fallback, a hidden mark is "A" or "N",
/// an empty flag is false, and free text loses the blanks at its ends.
QString carried(const Attribute& attribute, const db::Field& field) {
    const QString value = field.asText();
    switch (attribute.reading) {
    case Reading::Guarded:
    case Reading::GuardedWhole:
        if (value.isEmpty()) return text::general(attribute.emptyIsZero ? 0 : attribute.fallback);
        return value;
    case Reading::OldMark: return value == u"A" ? "A" : "N";
    default: break;
    }
    if (attribute.form == Form::Free) return value.trimmed();
    if (field.type() == db::Type::Flag && value.isEmpty()) return "Ne";
    return value;
}

/// Every row of the table, as the fields of the attributes carry it.
QStringList carriedRows(db::Table&& table, Attributes attributes) {
    QStringList rows;
    for (const db::Table& row : db::each(table)) {
        QStringList values;
        for (const Attribute& attribute : attributes)
            values << carried(attribute, *row.field(QString::fromLatin1(attribute.field)));
        rows << values.join('|');
    }
    return rows;
}

QStringList piecesOf(db::Database& database) {
    return rowsOf(Sortiment(database), {"SOR_KAV", "SOR_MAJ", "SOR_PUJ", "SOR_PBL"});
}

QStringList variantStockOf(db::Database& database) {
    return rowsOf(Sklad(database), {"SKL_KAV", "SKL_IND", "SKL_STP"});
}

/// The rows less those of the customers.
QStringList without(QStringList rows, const QStringList& customers) {
    rows.removeIf([&customers](const QString& row) { return customers.contains(row.section('|', 0, 0)); });
    return rows;
}

/// What each branch has out, of each card.
QStringList rentedOf(db::Database& database) {
    QStringList rows = rowsOf(SkladPujc(database), {"SKL_EXT", "SKL_POS", "SKL_KAV", "SKL_STA"});
    rows.removeIf([](const QString& row) { return row.endsWith("|0"); });
    rows.sort();
    return rows;
}

struct YearEnd : testing::TestWithParam<db::Engine>, Clerk {
    YearEnd() : Clerk(GetParam()) {
        QDir(folder()).mkpath("Import");
        station.configuration.importFolder = importFolder();
    }

    QString importFolder() const { return folder() + "/Import"; }

    /// The firm's last year: accented names, a card past "Z99999", a branch past "999", a discarded card and a hidden
    /// customer with pieces out, two contracts of one branch, and a reservation that shares its number with a damage
    /// protocol.
    void lastYear() {
        addItem(database, {.card = "100001", .name = "Deska 2.5 č", .owned = 60, .shopStock = 3});
        addVariant(database, {.card = "100001", .variant = "A01", .stockPrice = 12.5, .owned = 5});
        addItem(database, {.card = "100002", .name = "Stará deska", .owned = 4});
        addItem(database, {.card = "100003", .name = "Spojka", .owned = 10});
        addItem(database, {.card = "ZA0001", .name = "Podpěra ž", .owned = 30, .rentPrice = 3.5});
        editCard("100002", [](Sortiment& item) { item.SOR_OLD = true; });
        editCard("100001", [](Sortiment& item) {
            item.SOR_POZ = "Sklad \"A\" & dvůr";
            item.SOR_PPO = QDate(2024, 2, 1);
        });

        addCustomer(database, {.code = "0000002", .name = "Stavby Nováková", .rentList = "D"});
        addBranch(database, {.customer = "0000002", .code = "A01", .name = "Praha Žižkov"});
        addCustomer(database, {.code = "0000003", .name = "Skrytý"});
        addCustomer(database, {.code = "0000005", .name = "Skrytý bez zápůjček"});
        for (const char* code : {"0000003", "0000005"}) {
            Odberatele customer(database);
            ASSERT_TRUE(customer.findForUpdate(customer.KOD, code));
            customer.EXT_OLD = "A";
            customer.post();
        }

        addRentalDocument(station, {.number = "0000000001", .lines = {{"100001", 10}, {"ZA0001", 3}}});
        addRentalDocument(station, {.number = "0000000002", .date = QDate(2024, 3, 8), .lines = {{"100001", 5}}});
        addRentalDocument(station, {.number = "0000000003", .branch = "A01", .lines = {{"ZA0001", 4}}});
        addRentalDocument(
            station,
            {.number = "0000000004", .customer = "0000003", .priceList = "C", .lines = {{"100001", 6}, {"100002", 2}}});

        addReservation(database, {.number = "0000000007", .expires = QDate(2024, 4, 30), .lines = {{"100003", 4}}});
        addBookingLine(database, "0000000007", {"100003", 1}, BookingLineKind::damage);
        PujcBloHlav reservation(database);
        ASSERT_TRUE(reservation.findForUpdate(reservation.DO1, "0000000007"));
        reservation.HLA_ODB = "0000002";
        reservation.HLA_ODP = "A01";
        reservation.HLA_NAC = "Praha Žižkov";
        reservation.HLA_CEN = "D";
        reservation.HLA_KDO = "Jana Nováková";
        reservation.post();
        ASSERT_THAT(audit(database), IsEmpty());
    }

    void editCard(const QString& card, const std::function<void(Sortiment&)>& change) {
        Sortiment item(database);
        ASSERT_TRUE(item.findForUpdate(item.KAV, card));
        change(item);
        item.post();
    }

    /// A command of "Nastavení" → "Servis" on the file of that name in the import folder.
    void onFile(const QString& command, const QString& file) {
        fileDialogs.answer = importFolder() + '/' + file;
        keys.menu({"Nastavení", "Servis", command});
    }

    void writeFile(const QString& command, const QString& file) {
        onFile(command, file);
        expectMainWindow();
        ASSERT_TRUE(QFile::exists(*fileDialogs.answer)) << command.toStdString();
    }

    void readFile(const QString& command, const QString& file, const QStringList& endsOfDocuments = {}) {
        onFile(command, file);
        for (const QString& message : endsOfDocuments)
            keys.expectMessage(message);
        keys.expectMessage("Import dokončen !");
        expectMainWindow();
    }

    /// The year's transfer by the README's steps: the five files of the old year; a new database; the two joined as
    /// each other's units; the files read in their order, of which `endsOfRentals` are what the rentals' file tells.
    /// Any of the four commands reads any of the files.
    void transferYear(const QStringList& endsOfRentals) {
        writeFile("Export sortimentu ( převod roku )", "ExportSortimentuPriPrevoduRoku.XML");
        writeFile("Export odběratelů ( převod roku )", "ExportOdberateluPriPrevoduRoku.XML");
        writeFile("Export stavu skladu jako výdejka ( Brelinda )", "ExportStavuSkladuPronajemPriPrevoduRoku.XML");
        writeFile("Export zápůjček ( převod roku )", "ExportZapujcekPriPrevoduRoku.XML");
        writeFile("Export blokací ( převod roku )", "ExportBlokaciPriPrevoduRoku.XML");
        runSetUp();
        addLocalUnit(newYear, "Rok 2025");
        switchTo(newYear);
        addLocalUnit("0001", "Rok 2024");
        readFile("Import sortimentu ( převod roku )", "ExportSortimentuPriPrevoduRoku.XML");
        readFile("Import odběratelů ( převod roku )", "ExportOdberateluPriPrevoduRoku.XML");
        readFile("Import sortimentu ( převod roku )", "ExportStavuSkladuPronajemPriPrevoduRoku.XML");
        readFile("Import zápůjček ( převod roku )", "ExportZapujcekPriPrevoduRoku.XML", endsOfRentals);
        readFile("Import blokací ( převod roku )", "ExportBlokaciPriPrevoduRoku.XML");
    }

    void runSetUp() {
        QProcess setUp;
        setUp.start(SETUP_PROGRAM, {folder(), "--alias", newYear, "--firm", "Bednění s.r.o."});
        ASSERT_TRUE(setUp.waitForFinished(60'000));
        ASSERT_EQ(setUp.exitCode(), 0) << setUp.readAllStandardError().toStdString();
    }

    /// A unit in the list of the firm's own units, to which F12 may switch.
    void addLocalUnit(const QString& code, const QString& name) {
        keys.menu({"Nastavení", "Číselníky", "Vnitřní jednotky vlastníka"});
        keys.expectWindow("Přehled vnitřních jednotek");
        keys.press(Qt::Key_F2);
        keys.expectWindow("Editace položky");
        keys.fill("Interní kód jednotky ( 4 místný )", code);
        keys.fill("Název jednotky", name);
        keys.click("Lokální sklad ( Povolení přecházet do tohoto skladu )");
        keys.pressButton("Zapiš");
        keys.expectWindow("Přehled vnitřních jednotek");
        keys.press(Qt::Key_Escape);
        expectMainWindow();
    }

    void switchTo(const QString& code) {
        keys.press(Qt::Key_F12);
        keys.expectWindow("Přehled  lokálních skladů");
        keys.press(Qt::Key_End);
        keys.press(Qt::Key_Return);
        expectMainWindow();
        ASSERT_TRUE(mainWindow.windowTitle().contains(code)) << mainWindow.windowTitle().toStdString();
    }

    AnsweredFileDialogs fileDialogs;
};

ON_BOTH_ENGINES(YearEnd);

TEST_P(YearEnd, TheOldYearGoesOutByItsExportsAndComesIntoANewDatabaseWithTheSamePieces) {
    lastYear();
    transferYear({"Konec dokladu 0000002/001", "Konec dokladu 0000002/A01", "Konec dokladu 0000003/001"});

    db::Database old(settings("0001"));
    db::Database& fresh = database;
    Vlastnik owner(fresh);
    ASSERT_TRUE(owner.first());
    ASSERT_EQ(owner.VLA_JED.get(), newYear);

    // Each carried field as it was, the fallbacks apart; the hidden customer without pieces out stays behind, and
    // the repair account is the set-up's own.
    EXPECT_EQ(carriedRows(Sortiment(fresh), cardAttributes), carriedRows(Sortiment(old), cardAttributes));
    EXPECT_EQ(carriedRows(Sklad(fresh), variantAttributes), carriedRows(Sklad(old), variantAttributes));
    EXPECT_EQ(without(carriedRows(Odberatele(fresh), customerAttributes), {"0000001"}),
              without(carriedRows(Odberatele(old), customerAttributes), {"0000001", "0000005"}));
    EXPECT_EQ(without(carriedRows(OdbPob(fresh), branchAttributes), {"0000001"}),
              without(carriedRows(OdbPob(old), branchAttributes), {"0000001", "0000005"}));
    EXPECT_THAT(rowsOf(Odberatele(fresh), {"EXT_KOD", "EXT_OLD"}), ElementsAre("0000001|N", "0000002|N", "0000003|A"));

    // Owned and lent pieces agree; the damage protocol's piece comes free.
    EXPECT_THAT(piecesOf(old), ElementsAre("100001|65|21|", "100002|4|2|", "100003|10||5", "ZA0001|30|7|"));
    EXPECT_THAT(piecesOf(fresh), ElementsAre("100001|65|21|", "100002|4|2|", "100003|10||4", "ZA0001|30|7|"));
    EXPECT_EQ(variantStockOf(fresh), variantStockOf(old));
    EXPECT_EQ(rentedOf(fresh), rentedOf(old));

    // A branch's contracts are one, of the day of the import; the reservation is of that day too, under a new number.
    EXPECT_THAT(rowsOf(Pujcky(fresh), {"HLA_DAT", "HLA_DVS", "HLA_ODB", "HLA_ODP", "HLA_NAC", "HLA_CEN"}),
                ElementsAre("15.03.2024|15.03.2024|0000002|001|Stavby Nováková|D",
                            "15.03.2024|15.03.2024|0000002|A01|Praha Žižkov|D",
                            "15.03.2024|15.03.2024|0000003|001|Skrytý|C"));
    EXPECT_THAT(rowsOf(PujcBloHlav(fresh), {"HLA_DAT", "HLA_ODB", "HLA_ODP", "HLA_KDO", "HLA_EXP", "HLA_PRN"}),
                ElementsAre("15.03.2024|0000002|A01|Jana Nováková|30.04.2024|Ano"));
    EXPECT_THAT(rowsOf(PujcBlokPol(fresh), {"BLO_KAV", "BLO_KUS", "BLO_TYP"}), ElementsAre("100003|4|0"));

    EXPECT_THAT(audit(fresh), IsEmpty());
    EXPECT_THAT(audit(old), IsEmpty());
}

// A firm with nothing out and nothing reserved writes those two files empty, and each is read to its end.
TEST_P(YearEnd, AYearWithNothingOutOrReservedReadsItsEmptyFiles) {
    addItem(database);
    writeFile("Export zápůjček ( převod roku )", "ExportZapujcekPriPrevoduRoku.XML");
    writeFile("Export blokací ( převod roku )", "ExportBlokaciPriPrevoduRoku.XML");
    readFile("Import zápůjček ( převod roku )", "ExportZapujcekPriPrevoduRoku.XML");
    readFile("Import blokací ( převod roku )", "ExportBlokaciPriPrevoduRoku.XML");
    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DO1"}), IsEmpty());
    EXPECT_THAT(rowsOf(PujcBloHlav(database), {"HLA_DO1"}), IsEmpty());
}

/// A firm's December by keys, the transfer by the steps of its instructions, and January invoiced in both years.
struct YearEndStory : YearEnd {
    static inline const QString rentInvoiceList = "Přehled vydaných faktur - vyúčtování nájmu za období externí firmy";

    YearEndStory() {
        addItem(database, {.card = "100001", .owned = 50});
        addItem(database, {.card = "100002", .name = "Stojka", .owned = 30, .rentPrice = 3.5});
        addCustomer(database);
        addBranch(database, {.code = "002", .name = "Stavba Sever", .rentList = "D", .discount = 10});
    }

    void on(QDate day) { clock.time = QDateTime(day, QTime(9, 0)); }

    /// A contract or a return of the branch, its lines by Enter alone.
    void writeDocument(bool lends, const QString& branch, const QStringList& lines) {
        const QString window = lends ? "Doklad o zápůjčce" : "Doklad o vrácení zápůjčky";
        if (lends)
            keys.menu({"Doklady", "Doklady o zápůjčce"});
        else
            keys.press(Qt::SHIFT | Qt::Key_F5);
        keys.press(Qt::Key_F2);
        keys.expectWindow(window);
        keys.type("0000002\n" + branch + '\n');
        for (const QString& line : lines) {
            keys.press(Qt::Key_F2);
            keys.type(line);
            keys.expectWindow(window);
        }
        keys.press(Qt::Key_Escape, 2);
        expectMainWindow();
    }

    /// What the documents print of the firm, entered by *Nastavení → Údaje o firmě*.
    void enterFirm() {
        keys.menu({"Nastavení", "Údaje o firmě"});
        keys.expectWindow("Základní údaje o firmě");
        keys.fill("Sídlo firmy", "Lipová 12");
        keys.fill("Město", "Příbram");
        keys.fill("PSČ", "26101");
        keys.fill("IČO firmy", firmId);
        keys.fill("DIČ firmy", taxId);
        keys.fill("Číslo bankovního účtu", bankAccount);
        keys.fill("Název banky", "Komerční banka");
        keys.pressButton("Zapiš");
        expectMainWindow();
    }

    /// Whether the printed invoice names the firm by its numbers and account.
    static bool namesTheFirm(const Printed& invoice) {
        const QString text = invoice.text();
        return text.contains(firmId) && text.contains(taxId) && text.contains(bankAccount);
    }

    static QStringList billedDays(const Printed& invoice) { return invoice.lines().filter("tj od"); }

    /// The rent of the branch, which the list shows afterwards; gives what it prints.
    Printed invoiceRent(const QString& branch, const QString& from, const QString& through) {
        keys.menu({"Doklady", "Faktury pronájem externí"});
        keys.expectWindow(rentInvoiceList);
        keys.press(Qt::Key_F2);
        keys.enter("0000002");
        keys.enter(branch);
        keys.fill("Fakturovat nájem od", from);
        keys.fill("Fakturovat nájem do", through);
        keys.fill("Forma úhrady faktury", "2");
        keys.pressButton("Zapiš");
        keys.expectWindow(rentInvoiceList);
        keys.press(Qt::Key_Escape);
        expectMainWindow();
        return printouts.take();
    }

    /// To the unit of that code, by F12.
    void switchBackTo(const QString& code) {
        keys.press(Qt::Key_F12);
        keys.expectWindow("Přehled  lokálních skladů");
        GridReader(keys).select(code);
        keys.press(Qt::Key_Return);
        expectMainWindow();
        ASSERT_TRUE(mainWindow.windowTitle().contains(code)) << mainWindow.windowTitle().toStdString();
    }

    static QStringList totals(db::Database& database) {
        return rowsOf(FakNajem(database), {"HLA_ODP", "HLA_ODD", "HLA_DOD", "HLA_Z22", "HLA_D22", "HLA_CUH"});
    }

    static inline const QString firmId = "27182818", taxId = "CZ27182818", bankAccount = "123456789/0100";
    Printouts printouts;
};

ON_BOTH_ENGINES(YearEndStory);

// December, where the day of issue is free and the day of return is charged:
//     001: 10 frames x 2,00 from the 2nd, 4 of them back on the 20th, and 5 props x 3,50 from the 2nd:
//          10 x 18 days (3rd-20th) x 2,00 = 360,00;  6 x 11 days (21st-31st) x 2,00 = 132,00;
//          5 x 29 days (3rd-31st) x 3,50 = 507,50;  together 999,50
//     002: list D, 10 % off: 6 frames x 15 days (17th-31st) x 2,00 = 180,00, less 18,00 = 162,00
//     VAT 21 %, its halves rounded to even: 999,50 -> 209,895 -> 209,90; 162,00 -> 34,02
// January, 31 days, in either year: 001: 6 x 31 x 2,00 + 5 x 31 x 3,50 = 372,00 + 542,50 = 914,50;
//                                    002: 6 x 31 x 2,00 = 372,00, less 37,20 = 334,80
//     VAT: 914,50 -> 192,045 -> 192,04; 334,80 -> 70,308 -> 70,31
TEST_P(YearEndStory, TheNewYearInvoicesItsFirstMonthAsTheOldYearWould) {
    on({2024, 12, 2});
    enterFirm();
    writeDocument(true, "001", {"100001\n10\n\n", "100002\n5\n\n"});
    on({2024, 12, 16});
    writeDocument(true, "002", {"100001\n6\n\n"});
    on({2024, 12, 20});
    writeDocument(false, "001", {"100001\n4\n\n\n"});

    // 1. The old year is invoiced through the day of the transfer.
    on({2024, 12, 31});
    EXPECT_TRUE(namesTheFirm(invoiceRent("001", "1.12.2024", "31.12.2024")));
    invoiceRent("002", "1.12.2024", "31.12.2024");
    EXPECT_THAT(totals(database), ElementsAre("001|01.12.2024|31.12.2024|999,5|209,9|1209,4",
                                              "002|01.12.2024|31.12.2024|162|34,02|196,02"));

    // 2. to 5. The files, the new database, the two joined and the files read.
    transferYear({"Konec dokladu 0000002/001", "Konec dokladu 0000002/002"});

    // The first invoices of the new year, and those of the same month in the old one. The new database has the
    // firm's name from the set-up and nothing else of it, until its data is entered again.
    on({2025, 2, 1});
    const Printed first = invoiceRent("001", "1.1.2025", "31.1.2025");
    EXPECT_THAT(first.text().toStdString(), testing::HasSubstr("Bednění s.r.o."));
    EXPECT_FALSE(first.text().contains(firmId) || first.text().contains(taxId) || first.text().contains(bankAccount));
    enterFirm();
    const Printed second = invoiceRent("002", "1.1.2025", "31.1.2025");
    EXPECT_TRUE(namesTheFirm(second));
    const QStringList newDays001 = billedDays(first), newDays002 = billedDays(second);
    EXPECT_THAT(newDays001,
                ElementsAre("01.01.2025 | Stav účtu | 6 | tj od31.12 do 31.01.2025 | 31 | 2,00 | 6 | 372,00",
                            "01.01.2025 | Stav účtu | 5 | tj od31.12 do 31.01.2025 | 31 | 3,50 | 5 | 542,50"));
    EXPECT_THAT(newDays002,
                ElementsAre("01.01.2025 | Stav účtu | 6 | tj od31.12 do 31.01.2025 | 31 | 2,00 | 6 | 372,00"));
    switchBackTo("0001");
    EXPECT_EQ(billedDays(invoiceRent("001", "1.1.2025", "31.1.2025")), newDays001);
    EXPECT_EQ(billedDays(invoiceRent("002", "1.1.2025", "31.1.2025")), newDays002);

    db::Database old(settings("0001"));
    db::Database fresh(settings(newYear));
    EXPECT_THAT(totals(fresh), ElementsAre("001|01.01.2025|31.01.2025|914,5|192,04|1106,54",
                                           "002|01.01.2025|31.01.2025|334,8|70,31|405,11"));
    EXPECT_EQ(totals(old).mid(2), totals(fresh));
    EXPECT_THAT(audit(fresh), IsEmpty());
    EXPECT_THAT(audit(old), IsEmpty());
}

} // namespace
