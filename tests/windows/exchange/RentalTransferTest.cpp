/*
 * Carries open rentals and reservations through export files by the commands of the service menu,
 * and checks that damaged or unchosen files change nothing. The first test writes both files,
 * empties the rental and reservation tables of the same database and reads the files back, so one
 * database plays both years. Each command takes its path from fileDialogs.answer, which therefore
 * has to be set before the menu is used. Piece counts taken before the export are the measure for
 * the result, together with the audit of the database.
 */
#include "core/tables/Bookings.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "platform/files/Files.h"
#include "support/clerk/Clerk.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

struct RentalTransfer : ClerkTest {
    AnsweredFileDialogs fileDialogs;
};

TEST_F(RentalTransfer, TheOpenRentalsAndReservationsGoOutAndComeBackByTheServiceMenu) {
    station.configuration.importFolder = folder();
    addItem(database, {.card = "100001", .owned = 20});
    addCustomer(database);
    addRentalDocument(station, {.lines = {{"100001", 3}}});
    addReservation(database, {.number = "0000000007", .lines = {{"100001", 2}}});
    {
        // The reservation was added without a customer, so its header gets the customer and the
        // branch here, before the export reads it.
        PujcBloHlav reservation(database);
        ASSERT_TRUE(reservation.findForUpdate(reservation.DO1, "0000000007"));
        reservation.HLA_ODB = "0000002";
        reservation.HLA_ODP = "001";
        reservation.post();
    }
    // Taken while 3 pieces are out and 2 reserved of the 20 owned; the import has to bring back
    // exactly these rows.
    const QStringList pieces = rowsOf(Sortiment(database), {"SOR_KAV", "SOR_MAJ", "SOR_PUJ", "SOR_PBL"});
    const QString rentals = folder() + "/Zapujcky.XML", reservations = folder() + "/Blokace.XML";
    fileDialogs.answer = rentals;
    keys.menu({"Nastavení", "Servis", "Export zápůjček ( převod roku )"});
    fileDialogs.answer = reservations;
    keys.menu({"Nastavení", "Servis", "Export blokací ( převod roku )"});
    expectMainWindow();

    // The new year's database has the cards and the customers, and nothing out or reserved.
    Pujcky contracts(database);
    ZapujDen movements(database);
    SkladPujc rented(database);
    PujcBloHlav reservationHeaders(database);
    PujcBlokPol reservationLines(database);
    // The tables are of different types, so pointers to their common base let one loop empty them
    // all.
    for (const db::Table* table : std::initializer_list<const db::Table*>{&contracts, &movements, &rented,
                                                                          &reservationHeaders, &reservationLines})
        database.execute(db::Sql("DELETE FROM") << *table);
    // The card carries its own counts of pieces out and reserved. They are cleared as well, so
    // that the equality at the end can come only from the import.
    overwrite(Sortiment(database).SOR_PUJ, 0);
    overwrite(Sortiment(database).SOR_PBL, 0);

    fileDialogs.answer = rentals;
    keys.menu({"Nastavení", "Servis", "Import zápůjček ( převod roku )"});
    keys.screenshot("rental-transfer-end-of-document");
    // The rentals' import reports the end of the document of each customer and branch, here the
    // one pair 0000002/001, before it reports its own end. The reservations' import below has only
    // the final message.
    keys.expectMessage("Konec dokladu 0000002/001");
    keys.expectMessage("Import dokončen !");
    fileDialogs.answer = reservations;
    keys.menu({"Nastavení", "Servis", "Import blokací ( převod roku )"});
    keys.expectMessage("Import dokončen !");
    expectMainWindow();

    EXPECT_EQ(rowsOf(Sortiment(database), {"SOR_KAV", "SOR_MAJ", "SOR_PUJ", "SOR_PBL"}), pieces);
    // The branch has its 3 pieces of the card out again, in a single row.
    EXPECT_THAT(rowsOf(SkladPujc(database), {"SKL_EXT", "SKL_POS", "SKL_KAV", "SKL_STA"}),
                ElementsAre("0000002|001|100001|3"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_F(RentalTransfer, EachImportCommandTellsADamagedFileAloneAndACancelledChoiceNothing) {
    station.configuration.importFolder = folder();
    const QString damaged = folder() + "/Odberatele.XML";
    // The outer two elements are never closed, but the customer inside is complete. An import that
    // stored records as it read them would leave customer 0000010 behind.
    files::replace(damaged, R"(<DOKLAD TYP="Odb" VERZE="1.00"><POLOZKY><ODBERATEL KOD="0000010" />)");
    const QStringList before = contentsOf(database);
    for (const char* command : {"Import sortimentu ( převod roku )", "Import odběratelů ( převod roku )",
                                "Import zápůjček ( převod roku )", "Import blokací ( převod roku )"}) {
        fileDialogs.answer = damaged;
        keys.menu({"Nastavení", "Servis", command});
        keys.expectMessage("Soubor poškozen, nebo špatný formát.");
        expectMainWindow();
        // An empty answer stands for a cancelled file choice: the command has to return to the
        // main window without any message.
        fileDialogs.answer.reset();
        keys.menu({"Nastavení", "Servis", command});
        expectMainWindow();
    }
    // Compared once after all eight attempts, so a change made by any of the four commands would
    // show here.
    EXPECT_EQ(contentsOf(database), before);
}

} // namespace
