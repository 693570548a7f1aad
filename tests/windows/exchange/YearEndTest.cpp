// The year-end transfer as the clerk does it: the old year's files out of its database, a new database from the
// set-up, and the files read into it in their order, each by its command.

#include "core/tables/Bookings.h"
#include "core/tables/Firm.h"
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
    // Any of the four commands reads any of the files.
    readFile("Import sortimentu ( převod roku )", "ExportStavuSkladuPronajemPriPrevoduRoku.XML");
    readFile("Import zápůjček ( převod roku )", "ExportZapujcekPriPrevoduRoku.XML",
             {"Konec dokladu 0000002/001", "Konec dokladu 0000002/A01", "Konec dokladu 0000003/001"});
    readFile("Import blokací ( převod roku )", "ExportBlokaciPriPrevoduRoku.XML");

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

} // namespace
