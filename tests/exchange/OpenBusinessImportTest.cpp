/*
 * Checks the import of open rentals and reservations by what it leaves behind: rows of the tables,
 * messages to the user and an audit that must come out empty. The first test carries the exports
 * of one database into another; the later ones feed hand-made documents to import and read the
 * tables back as text rows. They try unknown codes, unreadable values, broken number series and
 * refused statements. The second suite runs the import in child processes, kills them and then
 * inspects the database they shared. Imports within one test add up, so later expectations count
 * the earlier ones.
 */
#include "exchange/OpenBusinessImport.h"

#include "ExchangeFiles.h"
#include "core/NumberSeries.h"
#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/Partners.h"
#include "core/tables/Prices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "exchange/MasterData.h"
#include "exchange/OpenBusiness.h"
#include "platform/files/Files.h"
#include "platform/system/Machine.h"
#include "platform/text/Strings.h"
#include "rental/History.h"
#include "support/Child.h"
#include "support/firm/Audit.h"
#include "support/firm/Faults.h"
#include "support/firm/Firm.h"
#include "support/firm/Rentals.h"
#include "support/firm/Rows.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QThread>

#include <iostream>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Hand-made documents under the root of their type, in Windows-1250 under a UTF-8 declaration, as our files are.
QByteArray file(const char* root, const QString& documents) {
    return text::toWindows1250(R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)"
                               "\r\n<" +
                               QString(root) + ">\r\n" + documents + "\r\n</" + root + ">");
}

// One call to arg fills all three places at once, so a percent sign with a digit inside header or
// lines is not taken for another place. An empty header leaves the document without any HLAVICKA,
// while POLOZKY is written even when there are no lines.
QString document(const char* type, const QString& header, const QString& lines = {}) {
    return QString("<DOKLAD TYP=\"%1\" VERZE=\"1.00\">%2<POLOZKY>%3</POLOZKY></DOKLAD>\r\n").arg(type, header, lines);
}

/// Each card's owned, lent and reserved pieces.
QStringList piecesOf(db::Database& database) {
    return rowsOf(Sortiment(database), {"SOR_KAV", "SOR_MAJ", "SOR_PUJ", "SOR_PBL"});
}

/// What each branch has on rent, of each card.
QStringList rentedOf(db::Database& database) {
    QStringList rows = rowsOf(SkladPujc(database), {"SKL_EXT", "SKL_POS", "SKL_KAV", "SKL_STA"});
    // The bar belongs to the match: a row ending in "|0" goes, one ending in "|10" stays.
    rows.removeIf([](const QString& row) { return row.endsWith("|0"); });
    rows.sort();
    return rows;
}

/// What each open reservation holds, by its branch.
QStringList reservedOf(db::Database& database) {
    // Gives one row for each booked line, with the values of its header repeated in front and the
    // line's price last, empty if it has none. Lines without pieces are left out. As the text
    // begins with customer and branch, the sort puts the reservations of one branch together,
    // whatever their numbers.
    QStringList rows;
    PujcBloHlav header(database);
    PujcBlokPol lines(database);
    for (const PujcBloHlav& reservation : db::each(header))
        for (const PujcBlokPol& line : db::each(lines, lines.DO1, reservation.HLA_DO1.get()))
            if (line.BLO_KUS > 0)
                rows << QStringList{reservation.HLA_ODB,  reservation.HLA_ODP, reservation.HLA_NAC,
                                    reservation.HLA_CEN,  reservation.HLA_KDO, reservation.HLA_EXP.asText(),
                                    line.BLO_KAV,         line.BLO_NAC,        line.BLO_KUS.asText(),
                                    line.BLO_PC1.asText()}
                            .join('|');
    rows.sort();
    return rows;
}

struct OpenBusinessImport : ImportTest {};

/// The firm's items, as the items' import brings them into a new year's database: owned pieces, nothing lent.
void addItems(db::Database& database) {
    // Both years get the same cards with the same owned pieces, so a difference in piecesOf can
    // only come from what is lent or reserved.
    addItem(database, {.card = "100001", .owned = 40});
    addItem(database, {.card = "100002", .name = "Deska", .owned = 10});
    addItem(database, {.card = "ZA0001", .name = "Spojka", .owned = 100});
}

/// A new year's database next to the old one.
struct NewYear {
    explicit NewYear(db::Engine engine) : installation(engine) { startStation(station, installation.folder()); }

    // The order of these two members matters: the station is started on the installation's folder,
    // so the installation must be built first and destroyed last.
    Installation installation;
    Station station;
};

TEST_P(OpenBusinessImport, TheExportsOfTheOldYearComeBackIntoANewDatabaseWithTheSamePieces) {
    addItems(database);
    addCustomer(database, {.code = "0000002", .rentList = "D"});
    addBranch(database, {.customer = "0000002", .code = "A01", .name = "Stavba Jih", .rentList = "F"});
    addCustomer(database, {.code = "0000003", .name = "Skrytý", .rentList = "E"});
    {
        // This customer is marked in EXT_OLD before anything is exported, and still has to come
        // over with its contract and its reservation.
        Odberatele hidden(database);
        ASSERT_TRUE(hidden.findForUpdate(hidden.KOD, "0000003"));
        hidden.EXT_OLD = "A";
        hidden.post();
    }
    // For card 100001 the documents lend 12, take back 2 and lend 5 to the other customer, so 15
    // pieces are out, with 4 more reserved below. The export knows only what is still out: the
    // return gets no contract of its own in the new year, and the first branch comes back with one
    // contract for 10 pieces.
    addRentalDocument(station, {.number = "0000000001", .lines = {{"100001", 12}, {"ZA0001", 30}}});
    addRentalDocument(station, {.kind = RentalDocument::Return, .number = "0000000001", .lines = {{"100001", 2}}});
    addRentalDocument(station, {.number = "0000000002", .branch = "A01", .lines = {{"100002", 3}}});
    addRentalDocument(station, {.number = "0000000003", .customer = "0000003", .lines = {{"100001", 5}}});
    addReservation(database, {.number = "0000000007", .expires = QDate(2024, 4, 30), .lines = {{"100001", 4}}});
    addReservation(database, {.number = "0000000008", .lines = {{"100002", 2}, {"ZA0001", 10}}});
    // Gives each reservation the header values that the export must carry over. The price list "x"
    // is deliberately one that does not exist.
    for (const auto& [number, customer, branch, priceList] :
         {std::tuple("0000000007", "0000002", "A01", "E"), std::tuple("0000000008", "0000003", "001", "x")}) {
        PujcBloHlav reservation(database);
        ASSERT_TRUE(reservation.findForUpdate(reservation.DO1, number));
        reservation.HLA_ODB = customer;
        reservation.HLA_ODP = branch;
        // Branch is a plain character pointer here; the QString on the other side makes this
        // compare the text and not the addresses.
        reservation.HLA_NAC = branch == QString("A01") ? "Stavba Jih" : "Skrytý";
        reservation.HLA_CEN = priceList;
        reservation.HLA_KDO = "Jana Nováková";
        reservation.post();
    }
    // The old books must balance before the export, or a failing audit of the new database would
    // say nothing about the import.
    ASSERT_THAT(audit(database), IsEmpty());
    const QByteArray customers = customersDocument(station, {});
    const QByteArray rentals = rentalsDocument(station, {});
    const QByteArray reservations = reservationsDocument(station, {});

    NewYear next(GetParam());
    db::Database& fresh = next.station.database;
    addItems(fresh);
    // Customers go first, because a contract takes the branch's name and the rent list from the
    // records it finds. Read the other way round, the contracts would be left with codes alone.
    for (const QByteArray& bytes : {customers, rentals, reservations})
        EXPECT_EQ(::import(next.station, folder, bytes), ImportEnd::ReadToEnd);
    // The three messages all come from the contracts, one for each branch. Customers and
    // reservations that raise no trouble are read without a word.
    EXPECT_THAT(messages.take(),
                ElementsAre("Konec dokladu 0000002/001", "Konec dokladu 0000002/A01", "Konec dokladu 0000003/001"));

    EXPECT_EQ(piecesOf(fresh), piecesOf(database));
    EXPECT_EQ(rentedOf(fresh), rentedOf(database));
    // The new reservation prices its lines anew by its list: none for a letter that names no list.
    EXPECT_THAT(reservedOf(fresh),
                ElementsAre("0000002|A01|Stavba Jih|E|Jana Nováková|30.04.2024|100001|Rám lešení|4|1000",
                            "0000003|001|Skrytý|x|Jana Nováková|22.03.2024|100002|Deska|2|",
                            "0000003|001|Skrytý|x|Jana Nováková|22.03.2024|ZA0001|Spojka|10|"));
    EXPECT_THAT(audit(fresh), IsEmpty());

    // Each contract is of the day of the import, under the branch's name and its customer's rent list.
    EXPECT_THAT(
        rowsOf(Pujcky(fresh), {"HLA_DO1", "HLA_DAT", "HLA_DVS", "HLA_ODB", "HLA_ODP", "HLA_NAC", "HLA_CEN", "HLA_REF"}),
        ElementsAre("0001000001|15.03.2024|15.03.2024|0000002|001|Stavby Novák|D|",
                    "0001000002|15.03.2024|15.03.2024|0000002|A01|Stavba Jih|D|",
                    "0001000003|15.03.2024|15.03.2024|0000003|001|Skrytý|E|"));
    // The old numbers 0000000007 and 0000000008 are not kept: the new database numbers its
    // reservations from its own series, and dates them with the day of the import.
    EXPECT_THAT(rowsOf(PujcBloHlav(fresh), {"HLA_DO1", "HLA_DAT", "HLA_PRN", "HLA_REF"}),
                ElementsAre("0003000001|15.03.2024|Ano|SP", "0003000002|15.03.2024|Ano|SP"));
}

/// Every file below the folder.
QStringList filesIn(const QString& folder) {
    QStringList files;
    // Hidden is needed because on Unix a name that starts with a dot is hidden, and the codes
    // tried below are full of dots. Subdirectories makes the walk go down through the whole tree.
    for (QDirIterator walk(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); walk.hasNext();)
        files << walk.next();
    files.sort();
    return files;
}

/// A card without a stock card: the store has never had it.
void addBareCard(db::Database& database, const QString& card) {
    Sortiment item(database);
    item.append();
    item.SOR_KAV = card;
    item.SOR_NAC = "Bez skladu";
    item.post();
}

TEST_P(OpenBusinessImport, AContractTellsWhatItLeavesOutAndKeepsTheRest) {
    addItem(database, {.card = "100001", .owned = 20});
    addBareCard(database, "100009");
    addCustomer(database, {.code = "0000002", .rentList = "C"});
    addCustomer(database, {.code = "0000004", .name = "Bez ceníku", .rentList = ""});
    // The file names list G, but the contract expected below carries C, the list on the customer's
    // own record. The number of zeros is likewise replaced by one from the series.
    const auto header = [](const char* customer, const char* branch) {
        return QString(R"(<HLAVICKA DOKLAD="0000000000" ODBERATEL="%1" PROVOZOVNA="%2" CENIK="G" />)")
            .arg(customer, branch);
    };
    const QString one = R"(<POLOZKA KARTA="100001" KUSY="1" />)";
    // The first document mixes two good lines, 3 and 2,5 pieces, with an unknown card, a card
    // without stock, missing or unreadable pieces and an element in small letters, which is passed
    // over in silence. Its version becomes 2.00 and it is read all the same. The next three have
    // an unknown customer, an unknown branch and a customer without a price list. The last has no
    // header, so neither its line nor the document can be written.
    const QByteArray bytes = file(
        "ZAPUJCKY", QString(document("Zap", header("0000002", "001"),
                                     R"(<POLOZKA KARTA="100001" KUSY="3" /><POLOZKA KARTA="999999" KUSY="1" />)"
                                     R"(<POLOZKA KARTA="100009" KUSY="1" /><POLOZKA KARTA="100001" />)"
                                     R"(<POLOZKA KARTA="100001" KUSY="x" /><POLOZKA KUSY="y" />)"
                                     R"(<polozka KARTA="100001" KUSY="1" /><POLOZKA KARTA="100001" KUSY="2,5" />)"))
                            .replace("1.00", "2.00") +
                        document("Zap", header("0000009", "001").replace("/>", R"(VYSTAVENO="x" />)"), one) +
                        document("Zap", header("0000002", "777"), one) + document("Zap", header("0000004", "001")) +
                        document("Zap", {}, one));

    EXPECT_EQ(import(bytes), ImportEnd::ReadToEnd);
    // Messages come in the order of the file, and "Konec dokladu" follows those of the document's
    // lines. The line with a card and KUSY "x" gives only the decoding message; the one with "y"
    // has no card either, so a second message follows. Customer and branch run together in
    // "0000009001", which is 0000009 and 001.
    EXPECT_THAT(
        messages.take(),
        ElementsAre("Karta 999999 není v sortimentu ", "Karta 100009 není ve skladu ", "Problem se zápisem POLOZKA",
                    "Problem s dekodovanim Element=POLOZKA Name=KUSY Hodnota x",
                    "Problem s dekodovanim Element=POLOZKA Name=KUSY Hodnota y", "Problem se zápisem POLOZKA",
                    "Konec dokladu 0000002/001", "Problem s dekodovanim Element=HLAVICKA Name=VYSTAVENO Hodnota x",
                    "Odběratel 0000009001 nenalezen ", "Konec dokladu 0000009/001", "Odběratel 0000002777 nenalezen ",
                    "Konec dokladu 0000002/777", "U Odb 0000004/001 není zadán ceník.", "Konec dokladu 0000004/001",
                    "Problem se zápisem POLOZKA", "Konec dokladu /", "Problem se zápisem DOKLAD"));
    // A contract without its customer or branch stays, under the codes alone, and lends what it had out.
    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DO1", "HLA_ODB", "HLA_ODP", "HLA_NAC", "HLA_CEN"}),
                ElementsAre("0001000001|0000002|001|Stavby Novák|C", "0001000002|0000009|001||",
                            "0001000003|0000002|777||", "0001000004|0000004|001|Bez ceníku|"));
    // The two good lines of the first contract share one row here, 3 + 2,5 = 5,5, while the
    // movements below stay apart.
    EXPECT_THAT(rentedOf(database),
                ElementsAre("0000002|001|100001|5,5", "0000002|777|100001|1", "0000009|001|100001|1"));
    EXPECT_THAT(rowsOf(ZapujDen(database), {"ZAP_DOK", "ZAP_OPE", "ZAP_SKU", "ZAP_KUS"}),
                ElementsAre("0001000001|001|15.03.2024|3", "0001000001|001|15.03.2024|2,5",
                            "0001000002|001|15.03.2024|1", "0001000003|001|15.03.2024|1"));
    EXPECT_THAT(audit(database), IsEmpty());

    // A file read twice gives its contracts twice.
    EXPECT_EQ(import(bytes), ImportEnd::ReadToEnd);
    // Four of the five documents give a contract, the one without a header does not; two readings
    // make eight.
    EXPECT_EQ(Pujcky(database).count(), 8);
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(OpenBusinessImport, ALineLendsOrBooksOnTheCardThatItsDocumentLockedAndReadFirst) {
    addItem(database, {.card = "100001", .owned = 20});
    addCustomer(database, {.code = "0000002", .rentList = "C"});
    const QString header = R"(<HLAVICKA DOKLAD="0000000000" ODBERATEL="0000002" PROVOZOVNA="001" />)";
    // Each line names the same card on purpose: a card read again for every line would show up as
    // extra statements.
    const QString line = R"(<POLOZKA KARTA="100001" KUSY="1" />)";
    for (const auto& [root, type] : {std::pair{"ZAPUJCKY", "Zap"}, {"BLOKACE", "Blo"}}) {
        SCOPED_TRACE(type);
        const auto sentFor = [&](int lines) {
            return statementsSent(database, [&] {
                EXPECT_EQ(import(file(root, document(type, header, line.repeated(lines)))), ImportEnd::ReadToEnd);
            });
        };
        // The one-line import runs first, then the one with four lines. Comparing the two
        // separates what a document costs once from what its three further lines add.
        const StatementsSent one = sentFor(1), four = sentFor(4);
        messages.take();
        expectTheCardReadOnceAndASavepointEachElement(one, four);
    }
    EXPECT_THAT(rentedOf(database), ElementsAre("0000002|001|100001|5"));
    // Reservations keep a row for each line, so 1 + 4 lines give five rows of one piece, where the
    // rentals above gather into a single row of 5.
    EXPECT_THAT(rowsOf(PujcBlokPol(database), {"BLO_KUS"}), ElementsAre("1", "1", "1", "1", "1"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(OpenBusinessImport, AReservationBooksWhatIsFreeAndTellsWhatItLeavesOut) {
    addItem(database, {.card = "100001", .owned = 5});
    addBareCard(database, "100009");
    addCustomer(database, {.code = "0000002"});
    // Of 5 owned pieces the first line books 4, under the card's own name and not the "Jiný" of
    // the file. The second wants 4 with 1 left and books nothing, not even that one. The line for
    // 0,4 would fit into the free piece, but falls below the least amount of 1.
    const QString lines = R"(<POLOZKA KARTA="100001" NAZEV="Jiný" KUSY="4" /><POLOZKA KARTA="100001" KUSY="4" />)"
                          R"(<POLOZKA KARTA="999999" KUSY="1" /><POLOZKA KARTA="100009" KUSY="1" />)"
                          R"(<POLOZKA KARTA="100001" KUSY="0,4" /><POLOZKA KUSY="1" /><POLOZKA KARTA="100001" />)";
    // The name is escaped twice: reading the XML turns "&amp;#xE1;" into "&#xE1;", and the import
    // must still turn that into "á". The second document takes the last free piece in spite of its
    // unreadable dates and unknown customer; the third has no header to book under.
    const QByteArray bytes =
        file("BLOKACE",
             document("Blo",
                      R"(<HLAVICKA DOKLAD="0000000044" VYSTAVENO="01.02.2024" ODBERATEL="0000002" PROVOZOVNA="001" )"
                      R"(CENIK="C" BLOKOVAL="Jana Nov&amp;#xE1;kov&amp;#xE1;" EXPIRACE="30.04.2024" />)",
                      lines) +
                 document("Blo", R"(<HLAVICKA VYSTAVENO="x" ODBERATEL="0000009" PROVOZOVNA="001" EXPIRACE="y" />)",
                          R"(<POLOZKA KARTA="100001" KUSY="1" />)") +
                 document("Blo", {}, R"(<POLOZKA KARTA="100001" KUSY="1" />)"));

    EXPECT_EQ(import(bytes), ImportEnd::ReadToEnd);
    EXPECT_THAT(messages.take(),
                ElementsAre("Na skladě Brelinda je pouze volných1 kusů !", "Karta 999999 není v sortimentu ",
                            "Karta 100009 není ve skladu ", "Počet kusů 0,4 nelze zapsat, nejméně je 1 ks",
                            "Problem se zápisem POLOZKA", "Problem se zápisem POLOZKA",
                            "Problem s dekodovanim Element=HLAVICKA Name=VYSTAVENO Hodnota x",
                            "Problem s dekodovanim Element=HLAVICKA Name=EXPIRACE Hodnota y",
                            "Problem se zápisem POLOZKA"));
    // Unlike a contract, a reservation takes its price list from the file, here C with a price of
    // 2. Without a list the price stays empty. An unknown customer gives no message here, only an
    // empty name.
    EXPECT_THAT(reservedOf(database),
                ElementsAre("0000002|001|Stavby Novák|C|Jana Nováková|30.04.2024|100001|Rám lešení|4|2",
                            "0000009|001|||||100001|Rám lešení|1|"));
    // The file's number 0000000044 and its date 01.02.2024 are both replaced, by the series and by
    // the day of the import.
    EXPECT_THAT(rowsOf(PujcBloHlav(database), {"HLA_DO1", "HLA_DAT", "HLA_PRN", "HLA_REF"}),
                ElementsAre("0003000001|15.03.2024|Ano|SP", "0003000002|15.03.2024|Ano|SP"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(OpenBusinessImport, ADocumentComesWholeOrNotAtAll) {
    addItem(database, {.card = "100001", .owned = 20});
    addItem(database, {.card = "100002", .owned = 20});
    addCustomer(database, {.code = "0000002"});
    // Two cards, so that a document broken off between its lines would show as one card changed
    // and the other not.
    const QString lines = R"(<POLOZKA KARTA="100001" KUSY="3" /><POLOZKA KARTA="100002" KUSY="2" />)";
    for (const auto& [type, root] : {std::pair("Zap", "ZAPUJCKY"), std::pair("Blo", "BLOKACE")}) {
        const QByteArray bytes =
            file(root, document(type, R"(<HLAVICKA ODBERATEL="0000002" PROVOZOVNA="001" CENIK="C" />)", lines));
        // The action counts as done only when the file was read to its end; an import that stopped
        // early reports false.
        expectAllOrNothing(database, [&] { return import(bytes) == ImportEnd::ReadToEnd; });
    }
    // One contract and one reservation remain in effect, 3 and 2 pieces of each kind. Half a
    // document or one written twice would change these figures.
    EXPECT_THAT(piecesOf(database), ElementsAre("100001|20|3|3", "100002|20|2|2"));
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(OpenBusinessImport, AHeaderThatCannotBeNumberedLeavesItsDocumentOutWhole) {
    addItem(database, {.card = "100001", .owned = 20});
    addCustomer(database);
    const QString header = R"(<HLAVICKA ODBERATEL="0000002" PROVOZOVNA="001" CENIK="C" />)";
    const QString line = R"(<POLOZKA KARTA="100001" KUSY="3" />)";
    struct Case {
        // A pointer to the field of Ciselnik that holds the series, so each case can spoil just
        // the one its document is numbered from.
        Series series;
        QByteArray bytes;
        QStringList messages;
    };
    // Without a number the header is not written, and the line then has nothing to belong to. The
    // contract still reports its end under the codes it has read, and adds that the document
    // failed; the reservation stops at the line's message.
    const Case cases[] = {
        {&Ciselnik::CIS_PUJ,
         file("ZAPUJCKY", document("Zap", header, line)),
         {"Problem se zápisem HLAVICKA", "Problem se zápisem POLOZKA", "Konec dokladu 0000002/001",
          "Problem se zápisem DOKLAD"}},
        {&Ciselnik::CIS_PBL,
         file("BLOKACE", document("Blo", header, line)),
         {"Problem se zápisem HLAVICKA", "Problem se zápisem POLOZKA"}},
    };
    const QStringList pieces = piecesOf(database);
    for (const Case& test : cases) {
        // The value "x" cannot be counted on from. It is not put back, which does no harm to the
        // second case, as that one uses the other series. The import itself still reads to the
        // end.
        overwrite(Ciselnik(database).*test.series, "x");
        EXPECT_EQ(import(test.bytes), ImportEnd::ReadToEnd);
        EXPECT_EQ(messages.take(), test.messages);
    }
    EXPECT_EQ(Pujcky(database).count(), 0);
    EXPECT_EQ(PujcBloHlav(database).count(), 0);
    EXPECT_EQ(PujcBlokPol(database).count(), 0);
    EXPECT_EQ(piecesOf(database), pieces);
    EXPECT_THAT(rentedOf(database), IsEmpty());
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(OpenBusinessImport, CodesThatReadAsPathsWriteNoFileOutsideTheDocumentsFolder) {
    const QString card = R"(..\/..)";
    addItem(database, {.card = card, .owned = 20});
    const QString codes = R"(ODBERATEL="..\..\/" PROVOZOVNA="../")";
    const QString line = R"(<POLOZKA KARTA=")" + card + R"(" KUSY="%1" />)";
    const QByteArray rentals = file("ZAPUJCKY", document("Zap", "<HLAVICKA " + codes + " />", line.arg(3)));
    const QByteArray reservations = file("BLOKACE", document("Blo", "<HLAVICKA " + codes + " />", line.arg(2)));
    const QDir documents(sys::GetPersonalFolder());
    // Each slash and backslash of a code becomes an underscore and the dots stay. The customer
    // turns into ".._..__", the branch into ".._", and an underscore joins them; the card turns
    // into "..__..". The names are listed in sorted order, as filesIn returns them.
    const QStringList histories{documents.filePath("Historie.._..___.._.txt"),
                                documents.filePath("Rentabilita_..__...txt")};
    // Files left by an earlier run must go before the listing is taken, or they would count as
    // already there and not as written.
    for (const QString& history : histories)
        QFile::remove(history);
    // The whole home folder is compared, so a file that climbed out of Documents is noticed too.
    // Anything else writing below home during the test would make it fail.
    const QStringList before = filesIn(QDir::homePath());
    EXPECT_EQ(import(rentals), ImportEnd::ReadToEnd);
    EXPECT_EQ(import(reservations), ImportEnd::ReadToEnd);
    EXPECT_EQ(filesIn(QDir::homePath()), before);
    // Only file names are changed; the tables keep the codes exactly as the file gave them.
    EXPECT_THAT(rentedOf(database), ElementsAre(R"(..\..\/|../|..\/..|3)"));

    // The histories of the branch and of the card, which invoicing writes, land in the Documents folder.
    RentalHistory table;
    ASSERT_TRUE(GetHist(database, table, R"(..\..\/)", "../"));
    ASSERT_TRUE(GetHistZap(database, table, card));
    QStringList written = filesIn(QDir::homePath());
    // What is left after taking away the earlier files is what the two calls wrote, still sorted,
    // so it can be compared with the expected list directly.
    for (const QString& name : before)
        written.removeOne(name);
    EXPECT_EQ(written, histories);
    EXPECT_THAT(audit(database), IsEmpty());
}

TEST_P(OpenBusinessImport, ALineThatTheDatabaseRefusesEndsTheFileWithoutItsDocument) {
    addItem(database, {.card = "100001", .owned = 20});
    addCustomer(database, {.code = "0000002"});
    const QString contract = document("Zap", R"(<HLAVICKA ODBERATEL="0000002" PROVOZOVNA="001" />)",
                                      R"(<POLOZKA KARTA="100001" KUSY="3" />)");
    int movements = 0;
    const Fault fault(database, [&](const QString& sql) {
        // The counter moves only for inserts into the movements, as the conditions before it are
        // tested first. The second such insert is the line of the second contract; later ones
        // count past 2 and are let through.
        return sql.startsWith("INSERT") && sql.contains(ZapujDen(database).name()) && ++movements == 2;
    });
    EXPECT_EQ(import(file("ZAPUJCKY", contract + contract + contract)), ImportEnd::Broken);
    EXPECT_TRUE(fault.hasStruck());
    EXPECT_THAT(messages.take(), ElementsAre("Konec dokladu 0000002/001",
                                             "Import souboru import.xml přerušen: Nepotvrzen zápis do karty Doklad, "
                                             "který se zapisoval, se nezapsal."));
    // Each document stands for itself: the first contract was already complete and stays, the
    // second is undone with its header, and the third is never reached.
    EXPECT_THAT(rowsOf(Pujcky(database), {"HLA_DO1"}), ElementsAre("0001000001"));
    EXPECT_THAT(rentedOf(database), ElementsAre("0000002|001|100001|3"));
    EXPECT_THAT(audit(database), IsEmpty());
}

ON_BOTH_ENGINES(OpenBusinessImport);

} // namespace

namespace {

/// A large open-rentals file imported in a process of its own, killed at random moments and started again.
/// BRELINDA_IMPORT_KILLS sets how many kills (3 unless set).
struct ImportKilled : testing::TestWithParam<db::Engine> {
    // 60 contracts of 20 lines make 1200 movements, enough work for a kill to fall in the middle
    // of it.
    static constexpr int documents = 60;
    static constexpr int linesEach = 20;

    // Prepares the database and the file that every child will read. The connection opened here
    // closes at the end of the constructor, before the first child starts.
    ImportKilled() : installation(GetParam()) {
        db::Database database(installation.settings());
        addCustomer(database);
        QString contracts;
        // The stock must outlast all runs, as nothing is cleared between them. Card 100020 loses
        // 20 pieces to each contract, 1200 in a whole import, so 100000 pieces last for 83 of
        // them.
        for (int line = 1; line <= linesEach; ++line)
            addItem(database, {.card = card(line), .owned = 100000});
        for (int made = 0; made < documents; ++made) {
            QString lines;
            for (int line = 1; line <= linesEach; ++line)
                lines += QString(R"(<POLOZKA KARTA="%1" KUSY="%2" />)").arg(card(line)).arg(line);
            contracts += document("Zap", R"(<HLAVICKA ODBERATEL="0000002" PROVOZOVNA="001" />)", lines);
        }
        files::replace(path(), file("ZAPUJCKY", contracts));
    }

    static QString card(int line) { return QString::number(100000 + line); }
    QString path() const { return installation.folder() + "/zapujcky.xml"; }

    void importInChild(const Child::Report& report) const {
        RecordedMessages messages;
        Station station;
        startStation(station, installation.folder());
        // Reported only once the station is up, so that the parent's waiting time starts with the
        // import and not with the start of the program.
        report("started");
        // An import that breaks off by itself must not pass for a finished one.
        if (importExchangeFile(station, path()) != ImportEnd::ReadToEnd) throw Error("Not read to its end");
    }

    /// The contracts that do not hold each of their lines once.
    static QStringList brokenContracts(db::Database& database) {
        std::map<QString, int> moved;
        // Each contract starts at 0, so one without any movement is found as well. A contract with
        // 19 of its 20 movements comes out as its number followed by ": 19".
        for (const QString& number : rowsOf(Pujcky(database), {"HLA_DO1"}))
            moved[number] = 0;
        for (const QString& number : rowsOf(ZapujDen(database), {"ZAP_DOK"}))
            ++moved[number];
        QStringList broken;
        for (const auto& [number, lines] : moved)
            if (lines != linesEach) broken << number + ": " + QString::number(lines);
        return broken;
    }

    Installation installation;
};

TEST_P(ImportKilled, AtRandomLeavesWholeContractsAndBooksThatBalance) {
    // A value that is no number reads as 0; then only the timed import runs and nothing is killed.
    const int kills =
        qEnvironmentVariableIsSet("BRELINDA_IMPORT_KILLS") ? qEnvironmentVariableIntValue("BRELINDA_IMPORT_KILLS") : 3;
    QElapsedTimer timer;
    timer.start();
    // One import is left to finish, both to prove that the file can be read and to measure how
    // long it takes. Its 60 contracts stay in the database under all later counts.
    ASSERT_TRUE(Child([this](const Child::Report& report) { importInChild(report); }).finish());
    // The time includes starting the child, so it is somewhat longer than the import alone. The
    // lower limit of 1000 keeps the range of the random delay above zero.
    const qint64 importMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);

    QRandomGenerator random(20241229);
    int killed = 0, finished = 0;
    QStringList contracts;
    // Only kills that struck are counted; an import that finished first costs another turn.
    while (killed < kills) {
        Child import([this](const Child::Report& report) { importInChild(report); });
        import.waitForLines(1);
        // The delay runs from the child's report and can fall anywhere in the measured time,
        // sometimes past the end of the import.
        QThread::usleep(random.bounded(importMicroseconds));
        import.kill();
        // The condition picks one of the two counters and the increment applies to it: finish
        // tells whether the child got through before the kill.
        ++(import.finish() ? finished : killed);

        // Opened anew once the child is gone, this connection sees only what the killed import
        // left stored. It closes with the turn, before the next child starts.
        db::Database database(installation.settings());
        // The number of contracts depends on the moment of the kill, so it is printed and not
        // checked; what must hold is that each contract is whole.
        contracts << QString::number(Pujcky(database).count());
        EXPECT_THAT(brokenContracts(database), IsEmpty());
        EXPECT_THAT(audit(database), IsEmpty());
    }
    std::cout << "An import of " << documents << " contracts of " << linesEach << " lines takes "
              << importMicroseconds / 1000 << " ms; " << killed << " kills, " << finished
              << " imports that finished first; contracts after each: " << contracts.join(' ').toStdString()
              << std::endl;
}

ON_BOTH_ENGINES(ImportKilled);

} // namespace
