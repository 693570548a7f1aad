/*
 * Checks the import that fills a delivery from a dBase file of prepared rows. PodkladyImport asks
 * for a basis number, takes the rows that bear it, numbers the delivery if it is still new, and
 * posts lines, journal and header totals together. The fixture keeps a header in the state of an
 * open window, not yet posted, so the tests can see whether a run numbered it or left it alone.
 * Rows that cannot be posted are named in messages, while an unreadable file or a failed write
 * undoes the run.
 */
#include "exchange/DeliveryBasis.h"

#include "core/tables/DocumentLines.h"
#include "core/tables/Prices.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/files/Files.h"
#include "platform/text/Error.h"
#include "support/XBaseWriter.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rows.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// A new delivery from the supplier, in its window, with a basis file in the import folder. The frame's price A
/// is 121 and its price E, which a typed line takes, 1210.
struct DeliveryBasis : FirmOnBothEngines {
    DeliveryBasis() {
        addItem(database, {.owned = 10, .salePrice = 1210});
        // Set apart from the sale price so that the two differ by a factor of ten: a line that
        // took the wrong one would show at once.
        overwrite(data.ffSortiment.SOR_PC1, 121.0);
        addItem(database, {.card = "100002", .name = "Podlážka", .stockPrice = 50, .salePrice = 242});
        addSupplier(database);
        // With the counter at 0 the first delivery numbered becomes 0000000001.
        overwrite(data.ffCiselnik.CIS_PPD, QString("0"));
        station.configuration.importFolder = folder();
        // The header is left unposted: the import itself has to number and post it.
        header.append();
        header.HLA_ODB = "000003";
    }

    void writeBasis(const std::vector<XBaseRow>& rows, const QString& name = basisFileName) {
        files::replace(QDir(folder()).filePath(name), xBaseTable(basisColumns(), rows));
    }

    // The callback plays the dialog for the basis number and counts its calls, so a test can tell
    // that nobody was asked.
    void import(const QString& typed) {
        PodkladyImport(station, delivery, [&]() -> std::optional<QString> {
            ++asked;
            return typed;
        });
    }

    QStringList journal() {
        return rowsOf(DenikPujc(database), {"DEN_DOK", "DEN_KAV", "DEN_IND", "DEN_KUS", "DEN_HPC"});
    }
    QStringList linesShown() {
        return rowsOf(lines, {"DOK_CIS", "DOK_KAV", "DOK_IND", "DOK_KUS", "DOK_PC1", "DOK_NCC"});
    }

    // The order of these members matters: delivery is built from the header, its supplier field,
    // the lines and the lock, which must be constructed before it.
    DodavkyPujc header{database};
    DocumentLines lines;
    std::optional<db::EditLock> lock;
    OpenDelivery delivery{header, header.HLA_ODB, lines, lock};
    int asked = 0;
};

} // namespace

TEST_P(DeliveryBasis, TakesTheRowsOfTheTypedNumberAtPriceA) {
    // The prices now include VAT: 121 goes to the journal as 100, so four pieces post 400. The
    // delivery line keeps 121.
    overwrite(data.ffCeniky.CEN_DPH, true);
    // Besides rows that match, the table has one of another number, one marked as deleted and one
    // without a quantity, none of which may become a line. The row of -1 is a valid one and lowers
    // the totals.
    writeBasis({basisRow("100001", "01", "4", "P-7Č"),
                basisRow("100001", "01", "5", "P-8"),
                basisRow("100002", "01", "-1", "P-7Č"),
                {{"P-7Č", "100001", "01", "", "3"}, true},
                basisRow("100001", "01", "2", " P-7Č"),
                basisRow("100001", "01", "", "p-7č"),
                basisRow("100001", "01", "2", "P-7Č")});
    import(" p-7č ");

    // Two rows of one card and variant stay two lines; the price posted to the journal is without VAT.
    EXPECT_THAT(journal(), ElementsAre("0000000001|100001|01|4|400", "0000000001|100002|01|-1|-200",
                                       "0000000001|100001|01|2|200"));
    EXPECT_THAT(linesShown(), ElementsAre("0000000001|100001|01|4|121|2400", "0000000001|100002|01|-1|242|-50",
                                          "0000000001|100001|01|2|121|1200"));
    // The totals add up the lines: 4 × 121 - 242 + 2 × 121 = 484 at selling prices, and 2400 - 50
    // + 1200 = 3550 at stock prices.
    EXPECT_THAT(rowsOf(DodavkyPujc(database), {"HLA_DO1", "HLA_ODB", "HLA_PCA", "HLA_NCA"}),
                ElementsAre("0000000001|000003|484|3550"));
    // The window stays open after the import, so the header must still be in editing and its lock
    // held.
    EXPECT_TRUE(header.isEditing());
    EXPECT_TRUE(lock.has_value());
    EXPECT_THAT(messages.take(), IsEmpty());
    EXPECT_FALSE(station.importRunning);
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(DeliveryBasis, ARowWithoutItsCardOrVariantIsNamedAndTheOthersArePosted) {
    // This card exists, so its row fails only for the missing variant, and the message then shows
    // the card without a slash.
    addItem(database, {.card = "100003"});
    writeBasis({basisRow("100009", "01", "1", "P-1"), basisRow("100001", "07", "1", "P-1"),
                basisRow("100003", "", "1", "P-1"), basisRow("100001", "01", "3", "P-1")});
    import("P-1");

    EXPECT_THAT(messages.take(), ElementsAre("Karta 100009/01 není v sortimentu ", "Karta 100001/07 není ve skladu ",
                                             "Karta 100003 není ve skladu "));
    // Without the VAT setting the journal takes the price as it is: 3 × 121 = 363.
    EXPECT_THAT(journal(), ElementsAre("0000000001|100001|01|3|363"));
    EXPECT_THAT(linesShown(), ElementsAre("0000000001|100001|01|3|121|1800"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(DeliveryBasis, ARowMissingAlikeManyTimesIsNamedTwentyTimesAndThenCounted) {
    // Of 25 equal messages 20 are shown one by one and the other 5 are summed up in a closing one.
    // The good row comes after them all, to show that they do not stop the run.
    std::vector<XBaseRow> rows(25, basisRow("100009", "01", "1", "P-7"));
    rows.push_back(basisRow("100001", "01", "4", "P-7"));
    writeBasis(rows);
    import("P-7");

    QStringList shown(20, "Karta 100009/01 není v sortimentu ");
    shown << "Tato hlášení se po 20 zobrazeních už neukazovala:\n"
             "„Karta 100009/01 není v sortimentu“ ještě 5krát";
    EXPECT_EQ(messages.take(), shown);
    EXPECT_THAT(journal(), ElementsAre("0000000001|100001|01|4|484"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(DeliveryBasis, NothingIsNumberedWithoutAMatchingRowOrASupplier) {
    // A number that matches no row ends without a message, unlike a missing supplier.
    writeBasis({basisRow("100001", "01", "1", "P-1"), basisRow("100001", "01", "1", "P-1")});
    import("P-2");
    EXPECT_THAT(messages.take(), IsEmpty());

    // A supplier of blanks counts as none.
    header.HLA_ODB = " ";
    import("P-1");
    EXPECT_THAT(messages.take(), ElementsAre("Není zadán odběratel"));

    EXPECT_EQ(header.state(), db::State::Inserting);
    EXPECT_THAT(rowsOf(DodavkyPujc(database), {"HLA_DO1"}), IsEmpty());
    EXPECT_THAT(journal(), IsEmpty());
    // The counter must not move, or a number would be lost with no delivery to bear it.
    EXPECT_EQ(data.ffCiselnik.CIS_PPD.get(), "0");
}

TEST_P(DeliveryBasis, TheFileIsFoundInAnyCaseOrNamedAndReadAsOftenAsAsked) {
    import("P-1");
    EXPECT_THAT(messages.take(), ElementsAre("Soubor " + QDir(folder()).filePath("Pod0000.dbf") + " nebyl nalezen "));

    // The name differs from the one in the message above only by case, and must be found also
    // where file names are case-sensitive.
    writeBasis({basisRow("100001", "01", "1", "P-1")}, "POD0000.DBF");
    import("P-1");
    EXPECT_THAT(journal(), ElementsAre("0000000001|100001|01|1|121"));

    // Once more into the numbered delivery.
    import("P-1");
    EXPECT_THAT(journal(), ElementsAre("0000000001|100001|01|1|121", "0000000001|100001|01|1|121"));
    // The second run adds its line to the same delivery and takes no new number; the total grows
    // to 2 × 121 = 242.
    EXPECT_EQ(data.ffCiselnik.CIS_PPD.get(), "1");
    EXPECT_THAT(rowsOf(DodavkyPujc(database), {"HLA_DO1", "HLA_PCA"}), ElementsAre("0000000001|242"));
}

TEST_P(DeliveryBasis, ADamagedFileIsNamedAndNothingIsImported) {
    // The unreadable quantity is in a row of P-2, yet the import of P-1 fails as well: the file is
    // accepted whole or not at all.
    writeBasis({basisRow("100001", "01", "1", "P-1"), basisRow("100001", "01", "x", "P-2")});
    EXPECT_THROW(import("P-1"), Error);
    // The flag must be cleared on an exception too, or no later import could start.
    EXPECT_FALSE(station.importRunning);
    EXPECT_EQ(header.state(), db::State::Inserting);
    EXPECT_THAT(journal(), IsEmpty());
}

TEST_P(DeliveryBasis, OneImportRunsAtATimeAndACancelledOneDoesNothing) {
    // Plays another import in progress. The refused run must leave the flag set, because it
    // belongs to that other run.
    station.importRunning = true;
    import("P-1");
    EXPECT_THAT(messages.take(), ElementsAre("Úloha importu spuštěna"));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(station.importRunning);

    station.importRunning = false;
    PodkladyImport(station, delivery, [&] {
        // The flag is already up while the number is being asked for, so a second import cannot
        // start behind the dialog.
        EXPECT_TRUE(station.importRunning);
        return std::nullopt;
    });
    EXPECT_FALSE(station.importRunning);
    EXPECT_THAT(messages.take(), IsEmpty());
}

/// A failure anywhere in the run takes back its number, its lines and the header's totals.
TEST_P(DeliveryBasis, TheRunIsWholeOrNotAtAll) {
    // The row in the middle names a card that does not exist. It gives a message and is skipped,
    // which must not count as a failure of the run.
    writeBasis({basisRow("100001", "01", "4", "P-1"), basisRow("100009", "01", "1", "P-1"),
                basisRow("100002", "01", "2", "P-1")});
    expectAllOrNothing(database, [&] {
        const auto linesBefore = linesShown();
        try {
            import("P-1");
        } catch (const Error&) {
            // Besides the database, the open window must return to its state before the run: the
            // same lines, a header still being inserted with a total of 0, and no lock. The
            // exception is then passed on, so that the helper learns of the failure.
            EXPECT_EQ(linesShown(), linesBefore);
            EXPECT_EQ(header.state(), db::State::Inserting);
            EXPECT_EQ(header.HLA_PCA.get(), 0);
            EXPECT_FALSE(lock.has_value());
            throw;
        }
        return true;
    });
    // Discards the messages about card 100009, which are not the subject here.
    messages.take();
    // The delivery still gets number 0000000001, so failed runs have used none up. The totals are
    // 484 + 484 = 968 and 2400 + 100 = 2500.
    EXPECT_THAT(linesShown(), ElementsAre("0000000001|100001|01|4|121|2400", "0000000001|100002|01|2|242|100"));
    EXPECT_THAT(rowsOf(DodavkyPujc(database), {"HLA_DO1", "HLA_PCA", "HLA_NCA"}), ElementsAre("0000000001|968|2500"));
    EXPECT_THAT(audit(database), IsEmpty());
}

ON_BOTH_ENGINES(DeliveryBasis);
