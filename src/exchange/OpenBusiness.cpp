/*
 * Writes pieces out on rent and pieces held by reservations as XML, in the "Zap" and "Blo"
 * documents that rentalSteps and reservationSteps read back in. Both exports take the same path:
 * one query returns flat rows sorted by key, and documents() cuts them into runs of equal keys and
 * writes a header and lines for a run that holds pieces. Each query, its column enum and the key
 * count given to documents() depend on one another, so they must change together. The result is
 * built in memory and handed as bytes to runTransferExport.
 */
#include "exchange/OpenBusiness.h"

#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "exchange/ExchangeDocument.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/system/Progress.h"
#include "platform/text/Dates.h"
#include "platform/text/Numbers.h"

namespace {

QString pieces(const db::Record& row, int column) {
    // A null quantity becomes an empty KUSY, which the import treats as a line to leave out.
    return row.isNull(column) ? QString() : text::general(row.number(column));
}

// Relies on three neighbouring columns: the card at `card`, its name one further and its pieces
// two further. For rentals that is 5, 6 and 7.
void writeLine(TXMLStreamWriter& writer, const db::Record& row, int card) {
    writer.WriteTag("POLOZKA", TagKind::Open, true);
    writer.WriteAttr("KARTA", row.text(card));
    writer.WriteAttr("NAZEV", EncodeChars(row.text(card + 1), true));
    writer.WriteAttr("KUSY", pieces(row, card + 2));
    writer.CloseTag(TagKind::Open);
    writer.WriteTag("POLOZKA", TagKind::Close);
}

bool sameKey(const db::Record& one, const db::Record& other, int keys) {
    for (int column = 0; column < keys; ++column)
        if (one.text(column) != other.text(column)) return false;
    return true;
}

/// Under the root, one document for each run of rows with the same key, held in the first `keys` columns, in which a
/// row holds pieces; the card, its name and its pieces stand from the column `card` on. `header` opens the document
/// for the run's first row.
template <class Header>
QByteArray documents(const QString& root, const std::vector<db::Record>& records, int keys, int card,
                     const QString& caption, Header header) {
    const int count = card + 2;
    sys::Progress progress(sys::Work::Report, caption, qint64(records.size()));
    TXMLStreamWriter writer;
    writer.Reset();
    writer.WriteDeclaration();
    writer.WriteTag(root, TagKind::Open);
    for (std::size_t at = 0; at < records.size();) {
        // The first row matches itself, so a run has at least one row and the outer loop moves on.
        std::size_t end = at;
        bool holds = false;
        // The quantity is read before `holds` is tested, so the increment inside that expression
        // happens for each row. With the operands swapped, the loop would stick at the first row
        // after one with pieces.
        while (end < records.size() && sameKey(records[end], records[at], keys))
            holds = records[end++].number(count) > 0 || holds;
        // Rows with keys A, A, B and pieces 0, 2, 0 make two runs. The first gives one document
        // with a single line, the second gives none.
        if (holds) {
            // The row count passed on is that of the whole run, including rows without pieces that
            // get no line.
            header(writer, records[at], qint64(end - at));
            for (std::size_t row = at; row < end; ++row)
                if (records[row].number(count) > 0) writeLine(writer, records[row], card);
            closeDocument(writer);
        }
        // Skipped runs are stepped over too, so the steps add up to the total given to the
        // progress.
        progress.step(qint64(end - at));
        at = end;
    }
    writer.WriteTag(root, TagKind::Close);
    return writer.Flush();
}

} // namespace

QByteArray rentalsDocument(Station& station, const QString& caption) {
    db::Database& database = station.database;
    const Odberatele customer(database);
    const OdbPob branch(database);
    const SkladPujc rented(database);

    // The order must follow the select list, where the two sort keys precede the listed columns.
    enum { CustomerKey, BranchKey, Customer, Branch, RentList, Card, Name, Pieces };
    db::Sql query("SELECT");
    // The inner joins drop branches without rented rows. The sort uses the same key expressions as
    // the first two columns; in another order a branch's rows could split into several documents.
    query << customer.EXT_KOD.key() << "," << branch.POS_KOD.key() << ","
          << db::list(customer.EXT_KOD, branch.POS_KOD, customer.EXT_CEP, rented.SKL_KAV, rented.SKL_NAC,
                      rented.SKL_STA)
          << "FROM" << customer << "JOIN" << branch << "ON" << branch.POS_HLA.joins(customer.EXT_KOD) << "JOIN"
          << rented << "ON" << rented.SKL_EXT.joins(branch.POS_HLA) << "AND" << rented.SKL_POS.joins(branch.POS_KOD)
          << "ORDER BY" << customer.EXT_KOD.key() << "," << branch.POS_KOD.key() << "," << rented.SKL_KAV.key();
    const std::vector<db::Record> records = database.select(query);

    return documents("ZAPUJCKY", records, BranchKey + 1, Card, caption,
                     [](TXMLStreamWriter& writer, const db::Record& first, qint64 rows) {
                         // The rows come from stock, not from a numbered contract, so each
                         // document carries the same fixed number.
                         openDocument(writer, "Zap", "0000000000", rows,
                                      {{"ODBERATEL", first.text(Customer)},
                                       {"PROVOZOVNA", first.text(Branch)},
                                       {"CENIK", first.text(RentList)}});
                     });
}

QByteArray reservationsDocument(Station& station, const QString& caption) {
    db::Database& database = station.database;
    const PujcBloHlav reservation(database);
    const PujcBlokPol lines(database);

    // Card, Name and Pieces have to stay last and adjacent, because only Card's position is passed
    // on.
    enum { Key, Number, Date, Customer, Branch, PriceList, Who, Expiry, Card, Name, Pieces };
    db::Sql query("SELECT");
    query << reservation.HLA_DO1.key() << ","
          << db::list(reservation.HLA_DO1, reservation.HLA_DAT, reservation.HLA_ODB, reservation.HLA_ODP,
                      reservation.HLA_CEN, reservation.HLA_KDO, reservation.HLA_EXP, lines.BLO_KAV, lines.BLO_NAC,
                      lines.BLO_KUS)
          << "FROM" << reservation << "JOIN" << lines << "ON" << lines.BLO_DOK.joins(reservation.HLA_DO1) << "WHERE"
          << lines.isNoDamage() << "ORDER BY" << reservation.HLA_DO1.key() << "," << lines.BLO_RAD;
    const std::vector<db::Record> records = database.select(query);

    // Key + 1 is 1: the reservation number alone separates one document from the next.
    return documents("BLOKACE", records, Key + 1, Card, caption,
                     [](TXMLStreamWriter& writer, const db::Record& first, qint64 rows) {
                         openDocument(writer, "Blo", first.text(Number), rows,
                                      {{"VYSTAVENO", text::date(first.date(Date))},
                                       {"ODBERATEL", first.text(Customer)},
                                       {"PROVOZOVNA", first.text(Branch)},
                                       {"CENIK", first.text(PriceList)},
                                       {"BLOKOVAL", EncodeChars(first.text(Who), true)},
                                       {"EXPIRACE", text::date(first.date(Expiry))}});
                     });
}

void ExportVsechZapujcek(Station& station) {
    runTransferExport(station, {"ExportZapujcekPriPrevoduRoku", "Export zápůjček při převodu roku.", rentalsDocument});
}

void ExportVsechBlokaci(Station& station) {
    runTransferExport(station,
                      {"ExportBlokaciPriPrevoduRoku", "Export blokací při převodu roku.", reservationsDocument});
}
