/*
 * Checks the export of open rentals and reservations byte by byte against the expected
 * Windows-1250 text. The tests write rows straight into the tables, without going through
 * contracts, so they can set up cases such as rows with no pieces left or a branch that does not
 * exist. The document functions then read those rows through the station.
 */
#include "exchange/OpenBusiness.h"

#include "core/tables/Bookings.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "platform/text/Strings.h"
#include "support/firm/Firm.h"

namespace {

struct OpenBusiness : FirmTest {
    // Puts a row of pieces on rent directly into the table, with no contract behind it. The name
    // holds accented letters and a dot, so each exported line also tests how text is escaped.
    void rent(const QString& customer, const QString& branch, const QString& card, double pieces) {
        SkladPujc rented(database);
        rented.append();
        rented.SKL_EXT = customer;
        rented.SKL_POS = branch;
        rented.SKL_KAV = card;
        rented.SKL_NAC = "Rám č." + card;
        rented.SKL_STA = pieces;
        rented.post();
    }
};

// Lines are parted by CR and LF, with none after the last, so an extra line end at the close of
// the export would fail the comparison.
QByteArray file(const QStringList& lines) {
    return text::toWindows1250(lines.join("\r\n"));
}

TEST_F(OpenBusiness, WritesADocumentForEachBranchWithPiecesOut) {
    addCustomer(database, {.code = "0000002", .name = "Stavby", .rentList = "D"});
    addBranch(database, {.customer = "0000002", .code = "A01", .name = "Praha", .rentList = "F"});
    addBranch(database, {.customer = "0000002", .code = "003", .name = "Brno"});
    // Branch 003 will have only a row with 0 pieces, so it gets no document, and neither does the
    // unknown branch 009. Branch 001 has two rows: both count in POCET_POLOZEK, but only the one
    // with 3 pieces is written. A01 is exported with D, the customer's list, and not with its own
    // F.
    rent("0000002", "001", "100001", 3);
    rent("0000002", "001", "100002", 0);
    rent("0000002", "A01", "ZA0001", 2.5);
    rent("0000002", "003", "100001", 0);
    rent("0000002", "009", "100001", 4); // no such branch

    // The opening part of the attribute; the card and the closing quote are added below. The
    // letter "č" becomes E8, its byte in Windows-1250 and not its Unicode number, and the
    // ampersand of each reference is then escaped once more.
    const QString name = R"(NAZEV="R&amp;#xE1;m &amp;#xE8;&amp;#x2E;)";
    EXPECT_EQ(
        rentalsDocument(station, {}),
        file({
            R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
            "<ZAPUJCKY>",
            R"(  <DOKLAD TYP="Zap"  VERZE="1.00" >)",
            R"(    <HLAVICKA DOKLAD="0000000000" ODBERATEL="0000002" PROVOZOVNA="001" CENIK="D" POCET_POLOZEK="2">)",
            "    </HLAVICKA>",
            "    <POLOZKY>",
            R"(      <POLOZKA KARTA="100001" )" + name + R"(100001" KUSY="3">)",
            "      </POLOZKA>",
            "    </POLOZKY>",
            "  </DOKLAD>",
            R"(  <DOKLAD TYP="Zap"  VERZE="1.00" >)",
            R"(    <HLAVICKA DOKLAD="0000000000" ODBERATEL="0000002" PROVOZOVNA="A01" CENIK="D" POCET_POLOZEK="1">)",
            "    </HLAVICKA>",
            "    <POLOZKY>",
            R"(      <POLOZKA KARTA="ZA0001" )" + name + R"(ZA0001" KUSY="2,5">)",
            "      </POLOZKA>",
            "    </POLOZKY>",
            "  </DOKLAD>",
            "</ZAPUJCKY>",
        }));
}

TEST_F(OpenBusiness, KeepsTheBranchesOfCustomersWhoseCodesRunIntoEachOtherApart) {
    // "00001" with branch "1/2" and "00001/1" with branch "2" would read alike joined by a slash.
    addCustomer(database, {.code = "00001", .rentList = "A"});
    addBranch(database, {.customer = "00001", .code = "1/2"});
    addCustomer(database, {.code = "00001/1", .rentList = "B"});
    addBranch(database, {.customer = "00001/1", .code = "2"});
    rent("00001", "1/2", "100001", 1);
    rent("00001/1", "2", "100002", 2);

    const QString written = text::fromWindows1250(rentalsDocument(station, {}));
    // Only opening tags match: the closing tag has a slash after the bracket, and the attribute
    // DOKLAD has no bracket at all.
    EXPECT_EQ(written.count("<DOKLAD"), 2);
    EXPECT_TRUE(written.contains(R"(ODBERATEL="00001" PROVOZOVNA="1/2" CENIK="A" POCET_POLOZEK="1")"));
    EXPECT_TRUE(written.contains(R"(ODBERATEL="00001/1" PROVOZOVNA="2" CENIK="B" POCET_POLOZEK="1")"));
}

TEST_F(OpenBusiness, WritesTheReservationsThatHoldPiecesWithoutTheDamageLinesOfTheirNumber) {
    PujcBloHlav reservation(database);
    // HLA_EXP is left unset, which must come out as an empty EXPIRACE and not as some date.
    for (const char* number : {"0000000007", "0000000008"}) {
        reservation.append();
        reservation.HLA_DO1 = number;
        reservation.HLA_DAT = QDate(2024, 5, 6);
        reservation.HLA_ODB = "0000002";
        reservation.HLA_ODP = "001";
        reservation.HLA_CEN = "C";
        reservation.HLA_KDO = "Jana Nováková";
        reservation.post();
    }
    PujcBlokPol lines(database);
    // Number 0000000007 has two booking lines and one damage line: POCET_POLOZEK counts the two,
    // and only the one with 4 pieces is written. Number 0000000008 holds a piece only on its
    // damage line, so it must give no document at all.
    const struct {
        const char* number;
        const char* card;
        double pieces;
        int kind;
    } rows[] = {{"0000000007", "100002", 4, 0},
                {"0000000007", "100001", 0, 0},
                {"0000000007", "100003", 5, BookingLineKind::damage},
                {"0000000008", "100001", 0, 0},
                {"0000000008", "100004", 1, BookingLineKind::damage}};
    for (const auto& row : rows) {
        lines.append();
        lines.BLO_DOK = row.number;
        lines.BLO_KAV = row.card;
        lines.BLO_NAC = "Deska";
        lines.BLO_KUS = row.pieces;
        lines.BLO_TYP = row.kind;
        lines.post();
    }

    EXPECT_EQ(reservationsDocument(station, {}),
              file({
                  R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>)",
                  "<BLOKACE>",
                  R"(  <DOKLAD TYP="Blo"  VERZE="1.00" >)",
                  R"(    <HLAVICKA DOKLAD="0000000007" VYSTAVENO="06.05.2024" ODBERATEL="0000002" PROVOZOVNA="001" )"
                  R"(CENIK="C" BLOKOVAL="Jana Nov&amp;#xE1;kov&amp;#xE1;" EXPIRACE="" POCET_POLOZEK="2">)",
                  "    </HLAVICKA>",
                  "    <POLOZKY>",
                  R"(      <POLOZKA KARTA="100002" NAZEV="Deska" KUSY="4">)",
                  "      </POLOZKA>",
                  "    </POLOZKY>",
                  "  </DOKLAD>",
                  "</BLOKACE>",
              }));
}

} // namespace
