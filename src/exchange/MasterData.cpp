/*
 * Writes the item cards with their variants, and the customers with their branches, as two XML
 * documents for the year-end transfer. Each is built from one joined query whose sorted records
 * are grouped by the owner's key, with the owner written once and its variants or branches after
 * it. The attribute tables tie XML names to columns; they drive both the SELECT and the writing,
 * and ItemImport reads cards and variants back through the same tables. Discarded or hidden
 * records still go out while stock, rentals or reservations hold pieces for them.
 */
#include "exchange/MasterData.h"

#include "core/Station.h"
#include "core/tables/Bookings.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "platform/db/Database.h"
#include "platform/db/Table.h"
#include "platform/system/Progress.h"

// The order here is the order of the selected columns, of the attributes written and of the fields
// set on import. The reading and the fallback serve Captured::value: an unreadable PLO becomes
// 0.001 and an unreadable OTV 0.01, without a message, while an unreadable PC1 is not guarded and
// follows its column's type.
const Attribute cardAttributes[28] = {
    {"KAV", "SOR_KAV", Form::Field},
    {"NAC", "SOR_NAC", Form::Free},
    {"PC1", "SOR_PC1", Form::Field},
    {"PC2", "SOR_PC2", Form::Field},
    {"PC3", "SOR_PC3", Form::Field},
    {"PC4", "SOR_PC4", Form::Field},
    {"PC5", "SOR_PC5", Form::Field},
    {"PC6", "SOR_PC6", Form::Field},
    {"PC7", "SOR_PC7", Form::Field},
    {"DAN", "SOR_DAN", Form::Field},
    {"SKL", "SOR_SKL", Form::Field},
    {"OLD", "SOR_OLD", Form::Field},
    {"SKU", "SOR_SKU", Form::Free},
    {"VYR", "SOR_VYR", Form::Field},
    {"MJE", "SOR_MJE", Form::Field},
    {"HMO", "SOR_HMO", Form::Field},
    {"BAL", "SOR_BAL", Form::Field},
    {"DRU", "SOR_DRU", Form::Field},
    {"PSK", "SOR_PSK", Form::Field},
    {"EAN", "SOR_EAN", Form::Field},
    {"POZ", "SOR_POZ", Form::Free},
    {"KOM", "SOR_KOM", Form::Truth},
    {"PLO", "SOR_PLO", Form::Field, Reading::Guarded, 0.001},
    {"PPO", "SOR_PPO", Form::Date},
    {"MIN", "SOR_MIN", Form::Field, Reading::GuardedWhole},
    {"SLE", "SOR_SLE", Form::Field, Reading::Guarded},
    {"KDO", "SOR_KDO", Form::Field},
    {"OTV", "SOR_OTV", Form::Field, Reading::Guarded, 0.01},
};

// Carries no quantities; ItemSteps sets SKL_POC and SKL_STA to 0 itself.
const Attribute variantAttributes[6] = {
    {"KAV", "SKL_KAV", Form::Field}, {"IND", "SKL_IND", Form::Field},
    {"MEN", "SKL_MEN", Form::Field}, {"KUR", "SKL_KUR", Form::Field},
    {"POZ", "SKL_POZ", Form::Free},  {"SNC", "SKL_SNC", Form::Field, Reading::Guarded, 0.01},
};

// customersDocument looks up "OLD" and "CIS" by name to decide who is exported, so both must stay
// in the table. An empty or unreadable UVM, DLU or SLE reads as 0.
const Attribute customerAttributes[37] = {
    {"KOD", "EXT_KOD", Form::Field},
    {"CIS", "EXT_CIS", Form::Field},
    {"POB", "EXT_POB", Form::Field},
    {"ICO", "EXT_ICO", Form::Field},
    {"ALI", "EXT_ALI", Form::Free},
    {"DIC", "EXT_DIC", Form::Field},
    {"NAC", "EXT_NAC", Form::Free},
    {"ULI", "EXT_ULI", Form::Free},
    {"MES", "EXT_MES", Form::Free},
    {"PSC", "EXT_PSC", Form::Free},
    {"UCE", "EXT_UCE", Form::Field},
    {"BAN", "EXT_BAN", Form::Free},
    {"TEL", "EXT_TEL", Form::Free},
    {"FAX", "EXT_FAX", Form::Free},
    {"EML", "EXT_EML", Form::Free},
    {"MOB", "EXT_MOB", Form::Free},
    {"WWW", "EXT_WWW", Form::Free},
    {"POR", "EXT_POR", Form::Date},
    {"AKT", "EXT_AKT", Form::Date},
    {"VLA", "EXT_VLA", Form::Free},
    {"POZ", "EXT_POZ", Form::Free},
    {"TYP", "EXT_TYP", Form::Field},
    {"SPL", "EXT_SPL", Form::Field, Reading::Whole},
    {"CEN", "EXT_CEN", Form::Field},
    {"TY1", "EXT_TY1", Form::Free},
    {"TY2", "EXT_TY2", Form::Free},
    {"FUH", "EXT_FUH", Form::Field},
    {"FDO", "EXT_FDO", Form::Field},
    {"OLD", "EXT_OLD", Form::Field, Reading::OldMark},
    {"KO1", "EXT_KO1", Form::Free},
    {"KO2", "EXT_KO2", Form::Free},
    {"UVM", "EXT_UVM", Form::Field, Reading::Guarded, 0, true},
    {"DLU", "EXT_DLU", Form::Field, Reading::Guarded, 0, true},
    {"SLE", "EXT_SLE", Form::Field, Reading::Guarded, 0, true},
    {"KAL", "EXT_KAL", Form::Field},
    {"STR", "EXT_STR", Form::Field},
    {"CEP", "EXT_CEP", Form::Field},
};

// SPL is guarded here but not for customers: "x" reads as 0 without a word for a branch, while for
// a customer it is shown to the user and left empty. "OLD" is looked up by name in
// customersDocument.
const Attribute branchAttributes[29] = {
    {"HLA", "POS_HLA", Form::Field},
    {"KOD", "POS_KOD", Form::Field},
    {"FIR", "POS_FIR", Form::Free},
    {"ULI", "POS_ULI", Form::Free},
    {"MES", "POS_MES", Form::Free},
    {"PSC", "POS_PSC", Form::Free},
    {"KO1", "POS_KO1", Form::Free},
    {"TE1", "POS_TE1", Form::Free},
    {"FA1", "POS_FA1", Form::Free},
    {"EM1", "POS_EM1", Form::Free},
    {"REF", "POS_REF", Form::Free},
    {"POC", "POS_POC", Form::Date},
    {"ZME", "POS_ZME", Form::Date},
    {"UVM", "POS_UVM", Form::Field, Reading::Guarded, 0, true},
    {"SPL", "POS_SPL", Form::Field, Reading::GuardedWhole, 0, true},
    {"CEN", "POS_CEN", Form::Field},
    {"TY1", "POS_TY1", Form::Free},
    {"TY2", "POS_TY2", Form::Free},
    {"FUH", "POS_FUH", Form::Field},
    {"FDO", "POS_FDO", Form::Field},
    {"OLD", "POS_OLD", Form::Field, Reading::OldMark},
    {"POB", "POS_POB", Form::Field},
    {"DLU", "POS_DLU", Form::Field, Reading::Guarded, 0, true},
    {"STR", "POS_STR", Form::Field},
    {"CEP", "POS_CEP", Form::Field},
    {"ZAK", "POS_ZAK", Form::Free},
    {"PO1", "POS_PO1", Form::Free},
    {"SML", "POS_SML", Form::Field},
    {"SLE", "POS_SLE", Form::Field, Reading::Guarded, 0, true},
};

namespace {

// The reservation lines that still hold pieces; the damage lines that share their numbers are no reservation.
db::Sql heldReservationLines(const PujcBlokPol& lines) {
    return db::Sql() << lines.BLO_KUS << "> 0 AND" << lines.isNoDamage();
}

/// 1 when the stock, the rentals or the reservations hold pieces of the card.
db::Sql cardIsNamed(db::Database& database, const Sortiment& item) {
    const Sklad variant(database);
    const SkladPujc rented(database);
    const PujcBlokPol lines(database);
    // Each EXISTS is tied to the card of the outer query, so `item` has to be the table object
    // that this query selects from. One positive quantity in any of the three places is enough;
    // rows that hold 0 do not count.
    return db::Sql() << "CASE WHEN EXISTS (SELECT 1 FROM" << variant << "WHERE" << variant.SKL_KAV.joins(item.SOR_KAV)
                     << "AND (" << variant.SKL_STP << "> 0 OR" << variant.SKL_STA << "> 0))"
                     << "OR EXISTS (SELECT 1 FROM" << rented << "WHERE" << rented.SKL_KAV.joins(item.SOR_KAV) << "AND"
                     << rented.SKL_STA << "> 0)"
                     << "OR EXISTS (SELECT 1 FROM" << lines << "WHERE" << lines.BLO_KAV.joins(item.SOR_KAV) << "AND"
                     << heldReservationLines(lines) << ") THEN 1 ELSE 0 END";
}

/// The same for a customer, or for one of its branches.
db::Sql partnerIsNamed(db::Database& database, const db::Field& customer, const db::Field* branch) {
    const SkladPujc rented(database);
    const PujcBloHlav reservation(database);
    const PujcBlokPol lines(database);
    db::Sql sql("CASE WHEN EXISTS (SELECT 1 FROM");
    sql << rented << "WHERE" << rented.SKL_EXT.joins(customer);
    // Without a branch the test covers the whole customer; with one, both subqueries are narrowed
    // to it. For a branch the caller passes POS_HLA as the customer, since a branch code is looked
    // up together with its customer.
    if (branch) sql << "AND" << rented.SKL_POS.joins(*branch);
    sql << "AND" << rented.SKL_STA << "> 0) OR EXISTS (SELECT 1 FROM" << reservation << "WHERE"
        << reservation.HLA_ODB.joins(customer);
    if (branch) sql << "AND" << reservation.HLA_ODP.joins(*branch);
    // A reservation header alone does not count: at least one of its lines must still hold pieces.
    // The first bracket at the end closes this inner EXISTS, the second the one around the header.
    sql << "AND EXISTS (SELECT 1 FROM" << lines << "WHERE" << lines.BLO_DOK.joins(reservation.HLA_DO1) << "AND"
        << heldReservationLines(lines) << ")) THEN 1 ELSE 0 END";
    return sql;
}

} // namespace

QByteArray itemsDocument(Station& station, const QString& caption) {
    db::Database& database = station.database;
    const Sortiment item(database);
    const Sklad variant(database);
    const qint64 count = qint64(database.selectNumber(db::Sql("SELECT COUNT(*) FROM") << item));

    // Names the leading columns in the order in which the query adds them. The 28 card attributes
    // then take columns 3 to 30, SKL_KAV of the variant is column 31, and the variant's 6
    // attributes take 32 to 37. A column added to the query in front needs its name here, or all
    // later ones are read one place off.
    enum { Card, Discarded, Named, CardFields };
    db::Sql query("SELECT");
    query << item.SOR_KAV.key() << "," << item.SOR_OLD << "," << cardIsNamed(database, item);
    selectAttributes(query, item, cardAttributes);
    query << "," << variant.SKL_KAV;
    selectAttributes(query, variant, variantAttributes);
    // The left join keeps a card without variants as one record with empty variant columns.
    // Sorting by the card's key first keeps its records together, which the grouping below depends
    // on.
    query << "FROM" << item << "LEFT JOIN" << variant << "ON" << variant.SKL_KAV.joins(item.SOR_KAV) << "ORDER BY"
          << item.SOR_KAV.key() << "," << variant.SKL_IND.key();
    const std::vector<db::Record> records = database.select(query);

    sys::Progress progress(sys::Work::Report, caption, count);
    TXMLStreamWriter writer;
    writer.Reset();
    writer.WriteDeclaration();
    openDocument(writer, "Sor", "0000000000", count);
    for (std::size_t at = 0; at < records.size();) {
        const db::Record& card = records[at];
        const QString key = card.text(Card);
        // A discarded card with 3 pieces in stock still goes out; with nothing in stock, rented or
        // reserved it is left out with its variants.
        const bool exported = !card.flag(Discarded) || card.integer(Named) != 0;
        if (exported) {
            writer.WriteTag("POLOZKA", TagKind::Open);
            int column = CardFields;
            writeElement(writer, "KARTA", item, cardAttributes, card, column);
            writer.WriteTag("VARIANTY", TagKind::Open);
        }
        const int variantColumn = CardFields + int(std::size(cardAttributes));
        // Runs for a card that is left out too, as this loop alone moves `at` on to the next card.
        // The first record matches its own key, so each round takes at least one.
        for (; at < records.size() && records[at].text(Card) == key; ++at) {
            // An empty SKL_KAV marks the single record of a card without variants; its VARIANTY
            // element is written with nothing in it.
            if (!exported || records[at].isNull(variantColumn)) continue;
            int column = variantColumn + 1;
            writeElement(writer, "VARIANTA", variant, variantAttributes, records[at], column);
        }
        if (exported) {
            writer.WriteTag("VARIANTY", TagKind::Close);
            writer.WriteTag("POLOZKA", TagKind::Close);
        }
        progress.step();
    }
    closeDocument(writer);
    return writer.Flush();
}

QByteArray customersDocument(Station& station, const QString& caption) {
    db::Database& database = station.database;
    const Odberatele customer(database);
    const OdbPob branch(database);
    const qint64 count = qint64(database.selectNumber(db::Sql("SELECT COUNT(*) FROM") << customer));

    enum { Customer, CustomerNamed, BranchNamed, CustomerFields };
    db::Sql query("SELECT");
    query << customer.EXT_KOD.key() << "," << partnerIsNamed(database, customer.EXT_KOD, nullptr) << ","
          << partnerIsNamed(database, branch.POS_HLA, &branch.POS_KOD);
    selectAttributes(query, customer, customerAttributes);
    query << "," << branch.POS_HLA;
    selectAttributes(query, branch, branchAttributes);
    query << "FROM" << customer << "LEFT JOIN" << branch << "ON" << branch.POS_HLA.joins(customer.EXT_KOD) << "ORDER BY"
          << customer.EXT_KOD.key() << "," << branch.POS_KOD.key();
    const std::vector<db::Record> records = database.select(query);

    // The marks are read from the attributes already selected, not from columns of their own.
    // "OLD" is at place 28 in the customers' table, so its column is 3 + 28 = 31. The branch's
    // POS_HLA is column 3 + 37 = 40, its attributes start at 41, and its own "OLD", at place 20,
    // is column 61.
    const int hidden = CustomerFields + columnOf(customerAttributes, "OLD");
    const int branchColumn = CustomerFields + int(std::size(customerAttributes));
    const int branchHidden = branchColumn + 1 + columnOf(branchAttributes, "OLD");
    sys::Progress progress(sys::Work::Report, caption, count);
    TXMLStreamWriter writer;
    writer.Reset();
    writer.WriteDeclaration();
    openDocument(writer, "Odb", "0000000000", count);
    for (std::size_t at = 0; at < records.size();) {
        const db::Record& first = records[at];
        const QString key = first.text(Customer);
        // A customer whose counter is 0 has not been taken into use.
        const bool exported =
            (first.text(hidden) != "A" && first.integer(CustomerFields + columnOf(customerAttributes, "CIS")) > 0) ||
            first.integer(CustomerNamed) != 0;
        // A customer marked "A", or with a counter of 0, goes out only while rented or reserved
        // pieces stand against it.
        if (exported) {
            int column = CustomerFields;
            writeElement(writer, "ODBERATEL", customer, customerAttributes, first, column);
        }
        for (; at < records.size() && records[at].text(Customer) == key; ++at) {
            const db::Record& row = records[at];
            if (!exported || row.isNull(branchColumn)) continue;
            // A hidden branch follows the same rule, without the test of a counter. Pieces held by
            // a branch also count for its customer in partnerIsNamed, so such a branch does not
            // lose its customer.
            if (row.text(branchHidden) == "A" && row.integer(BranchNamed) == 0) continue;
            int column = branchColumn + 1;
            writeElement(writer, "POBOCKA", branch, branchAttributes, row, column);
        }
        // Steps for customers left out too, since `count` includes them.
        progress.step();
    }
    closeDocument(writer);
    return writer.Flush();
}

// Passes itemsDocument itself and not its result, so the query runs only when runTransferExport
// calls it. ExportOdberatelu does the same with customersDocument.
void ExportSortimentu(Station& station) {
    runTransferExport(station,
                      {"ExportSortimentuPriPrevoduRoku", " Export sortimentu při převodu roku", itemsDocument});
}

void ExportOdberatelu(Station& station) {
    runTransferExport(station,
                      {"ExportOdberateluPriPrevoduRoku", " Export odběratelů při převodu roku", customersDocument});
}
