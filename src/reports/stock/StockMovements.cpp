/*
 * Makes two reports, each filling an in-memory table that runSummary then writes and prints.
 * SesPohybuSkl passes contracts and then returns through addDocuments into one Branches object,
 * which merges them by customer and branch and is written to the table once at the end.
 * SesPohybuVyd has one query sum the issues of a chosen type by card, and sorts them by an index
 * of its table. The piece counts and values are summed in SQL; adding documents up by branch is
 * left to the code here.
 */
#include "reports/stock/StockMovements.h"

#include "catalogue/Operations.h"
#include "core/tables/Prices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/db/Walk.h"
#include "platform/system/Progress.h"
#include "rental/RentalDocuments.h"
#include "reports/Listing.h"
#include "reports/Summary.h"

#include <map>
#include <set>

namespace {

struct SesPohSkl : db::Table {
    SesPohSkl() : Table(db::InMemory) {}

    db::Text SES_ODB{this, "SES_ODB", 7, "Kód.odběr."};
    db::Text SES_POS{this, "SES_POS", 3, "Pob."};
    db::Text SES_NAC{this, "SES_NAC", 30, "Název odběratele"}; // from the branch's first document
    db::Number SES_VYD{this, "SES_VYD", "Výdeje"};
    db::Number SES_PRI{this, "SES_PRI", "Příjmy"};
    db::Text SES_CEN{this, "SES_CEN", 1};
};

/// The price list of a document must be one letter that the firm has; its prices do not count.
bool isPriceList(const std::set<QString>& lists, const QString& letter) {
    // "A " passes if the firm has list A; "AB" and a blank do not. Upper and lower case count as
    // different letters.
    const QString trimmed = letter.trimmed();
    return trimmed.size() == 1 && lists.contains(trimmed);
}

// Read once and handed to both passes of addDocuments, which saves a query per document.
std::set<QString> priceListLetters(db::Database& database) {
    std::set<QString> letters;
    Ceniky lists(database);
    for (const Ceniky& list : db::each(lists))
        letters.insert(list.CEN_KOD.get());
    return letters;
}

/// The branches in the order in which their first document came.
class Branches {
public:
    // Customer and branch are compared in upper case, so "ab1" and "AB1" share a row. The row
    // keeps the spelling and the name of the call that created it; later calls only add pieces.
    void add(const QString& customer, const QString& branch, const QString& name, double lent, double returned) {
        // For a new key the present size is stored as its place, and the row must be pushed right
        // after for the two to agree: the third branch gets place 2 and becomes rows_[2]. For a
        // known key the old place comes back.
        const auto [place, isNew] = places_.try_emplace({customer.toUpper(), branch.toUpper()}, rows_.size());
        if (isNew) rows_.push_back({customer, branch, name});
        rows_[place->second].lent += lent;
        rows_[place->second].returned += returned;
    }

    // Appends without clearing, so it is to be called once, after both kinds of document were
    // added.
    void write(SesPohSkl& table) const {
        for (const Row& row : rows_) {
            table.append();
            table.SES_ODB = row.customer;
            table.SES_POS = row.branch;
            table.SES_NAC = row.name;
            table.SES_VYD = row.lent;
            table.SES_PRI = row.returned;
            table.post();
        }
    }

private:
    struct Row {
        QString customer, branch, name;
        double lent = 0, returned = 0;
    };

    std::vector<Row> rows_;
    // Keeps positions and not pointers, because rows_ may move its rows in memory as it grows.
    std::map<std::pair<QString, QString>, size_t> places_;
};

/// One query gives the pieces of each document of the period, in the order of the numbers: each card's pieces on a
/// document count rounded to whole pieces, halves to even, as the document's lines show them.
void addDocuments(db::Database& database, const RentalHeader& header, RentalDocument kind, Period period,
                  const std::set<QString>& lists, Branches& branches, const QString& caption) {
    const ZapujDen moves(database);
    db::Sql cards("SELECT");
    // Sums the pieces by document and card. The inner join leaves out documents without movements,
    // and the kind is part of it so that a contract and a return with the same number do not mix.
    cards << header.rowId() << "AS document, SUM(" << moves.ZAP_KUS << ") AS pieces FROM" << header << "JOIN" << moves
          << "ON" << moves.ZAP_DOK.joins(header.HLA_DO1) << "AND" << isMovementOf(kind, moves);
    // The date in the header decides whether a document belongs to the period, not the dates of
    // its movements.
    cards << "WHERE" << header.HLA_DVS.atLeast(period.from) << "AND" << header.HLA_DVS.atMost(period.to);
    cards << "GROUP BY" << header.rowId() << "," << moves.ZAP_KAV.key();

    db::Sql documents("SELECT c.document,");
    // 2.5 becomes 2, 3.5 becomes 4 and 2.6 becomes 3. It works below zero too: -2.5 has the floor
    // -3, which is odd, so it becomes -2. Rounding comes before adding up: two cards of 2.4 pieces
    // make 4, where their sum of 4.8 would have rounded to 5.
    documents << "SUM(CASE WHEN c.pieces - FLOOR(c.pieces) > 0.5 THEN FLOOR(c.pieces) + 1"
                 " WHEN c.pieces - FLOOR(c.pieces) < 0.5 THEN FLOOR(c.pieces)"
                 " WHEN CAST(FLOOR(c.pieces) AS INTEGER) % 2 = 0 THEN FLOOR(c.pieces) ELSE FLOOR(c.pieces) + 1 END)"
                 " AS pieces FROM (";
    documents << cards << ") AS c GROUP BY c.document";

    enum Column { Customer, Branch, Name, PriceList, Pieces };
    db::Sql query("SELECT");
    query << db::list(header.HLA_ODB, header.HLA_ODP, header.HLA_NAC, header.HLA_CEN) << ", d.pieces";
    // The inner queries carry just the row id and the pieces, so the header is joined once more
    // for customer, branch, name and price list.
    query << "FROM (" << documents << ") AS d JOIN" << header << "ON" << header.rowId() << "= d.document";
    // This order matters beyond looks: Branches takes the place and the name of a branch from the
    // first document it gets. The row id settles equal numbers.
    query << "ORDER BY" << header.HLA_DO1.key() << "," << header.rowId();

    const bool lent = kind == RentalDocument::Contract;
    sys::Progress progress(sys::Work::Report, caption, 1);
    for (const db::Record& document : database.select(query)) {
        // Returns are summed with the opposite sign, so -4 on a return counts as 4 pieces
        // returned.
        const double pieces = lent ? document.number(Pieces) : -document.number(Pieces);
        // Skipped before Branches hears of it, so a document whose cards cancel out, such as 3 and
        // -3, or one without a valid price list does not create a branch row.
        if (pieces == 0 || !isPriceList(lists, document.text(PriceList))) continue;
        branches.add(document.text(Customer), document.text(Branch), document.text(Name), lent ? pieces : 0,
                     lent ? 0 : pieces);
    }
    progress.step();
}

void listMovements(Sheet& sheet, SesPohSkl& rows, Period period) {
    beginListing(sheet,
                 "Výpis pohybů na skladě za období " + text::date(period.from) + " do data " + text::date(period.to));
    sheet.font(11);
    sheet.newLine(2);
    ColumnList list = listing(sheet, {{left(4.0), "Kód.", [&] { return rows.SES_ODB.get() + '/' + rows.SES_POS; }},
                                      {left(6.0), "Název odběratele", rows.SES_NAC},
                                      {right(3.0), "Vráceno mj.", amount(rows.SES_PRI, generalForm)},
                                      {right(3.0), "Půjčeno mj.", amount(rows.SES_VYD, generalForm)}});
    list.rows(rows);
}

// ---- Issues by type

struct SesVydejKarty : db::Table {
    SesVydejKarty() : Table(db::InMemory) {}

    db::Text SES_KAV{this, "SES_KAV", 6, "Karta"};
    db::Text SES_NAC{this, "SES_NAC", 30, "Název"};
    db::Text SES_DRU{this, "SES_DRU", 3, "Druh"};
    db::Text SES_SKU{this, "SES_SKU", 3, "Skupina"};
    db::Text SES_PSK{this, "SES_PSK", 3, "Podskup."};
    db::Number SES_KUS{this, "SES_KUS", "Kusy"};
    db::Number SES_HOD{this, "SES_HOD", "Hodnota"};

    // Must be chosen before printing, as the query that fills the table sets no order.
    db::Index rep{this, "rep", {SES_DRU, SES_SKU, SES_PSK, SES_KAV}};
};

/// One query sums the issue rows of each card on the chosen slips: the slip's rows are those of an issue, its
/// corrections included, and not those of another kind of document that bears the same number.
void gatherIssues(db::Database& database, SesVydejKarty& cards, Period period, const QString& type) {
    const VydejkyPujc slips(database);
    const DenikPujc journal(database);
    const Sortiment item(database);
    // Found is the card number on the item's side; it is null when the journal names a card that
    // Sortiment lacks.
    enum Column { Card, Count, Value, Found, Name, Kind, Group, Subgroup };
    db::Sql query("SELECT");
    // Issues lower the stock and are stored as negative pieces and values. The minus turns them
    // round: -5 and a correction of +2 give 3 issued.
    query << journal.DEN_KAV << ", -SUM(" << journal.DEN_KUS << "), -SUM(" << journal.DEN_HNC << "),"
          << db::list(item.SOR_KAV, item.SOR_NAC, item.SOR_DRU, item.SOR_SKU, item.SOR_PSK);
    query << "FROM" << slips << "JOIN" << journal << "ON" << journal.DEN_DOK.joins(slips.HLA_DO1) << "AND"
          << journal.DEN_OPE.is(QString(JournalOperation::issue));
    query << "LEFT JOIN" << item << "ON" << item.SOR_KAV.joins(journal.DEN_KAV);
    query << "WHERE" << slips.HLA_DAT.atLeast(period.from) << "AND" << slips.HLA_DAT.atMost(period.to) << "AND"
          << slips.HLA_TYP << "=" << type;
    // SQL wants the selected columns that are not summed to be grouped by; the item's fields go
    // with its card.
    query << "GROUP BY"
          << db::list(journal.DEN_KAV, item.SOR_KAV, item.SOR_NAC, item.SOR_DRU, item.SOR_SKU, item.SOR_PSK);

    sys::Progress progress(sys::Work::Report, "Výpočet výdejů na výdejkách.", 1);
    for (const db::Record& record : database.select(query)) {
        cards.append();
        cards.SES_KAV = record.text(Card);
        cards.SES_KUS = record.number(Count);
        cards.SES_HOD = record.number(Value);
        if (record.isNull(Found)) {
            // A card missing from Sortiment is still listed, so that its pieces and value stay in
            // the total. Its number serves as the name, and kind, group and subgroup stay unset.
            cards.SES_NAC = "Sortiment " + record.text(Card);
        } else {
            cards.SES_NAC = record.text(Name);
            cards.SES_DRU = record.text(Kind);
            cards.SES_SKU = record.text(Group);
            cards.SES_PSK = record.text(Subgroup);
        }
        cards.post();
    }
    progress.step();
}

void listIssues(Sheet& sheet, SesVydejKarty& cards, Period period, const QString& type) {
    beginListing(sheet, "Výpis výdejů typu " + type + " za období " + text::date(period.from) + " do data " +
                            text::date(period.to));
    sheet.font(11);
    sheet.newLine(2);
    ColumnList list = listing(sheet, {{left(2.0), "Karta", cards.SES_KAV},
                                      {left(6.0), "Název položky", cards.SES_NAC},
                                      {right(2.0), "Počet kusů", amount(cards.SES_KUS, generalForm)},
                                      {right(4.0), "Hodnota v Kč", summed(cards.SES_HOD)}});
    // The rows have to be printed before the total, which needs the values met on the way. Pieces
    // are not declared as summed, so the total is one of value.
    list.rows(cards);
    sheet.newLine();
    list.total("Celkem součet ");
}

} // namespace

void SesPohybuVyd(Station& station, Period period, const QString& type, bool toSpreadsheet) {
    SesVydejKarty cards;
    gatherIssues(station.database, cards, period, type);
    // Set before runSummary so that its walk over the rows follows kind, group, subgroup and card.
    cards.use(cards.rep);
    runSummary(station,
               {.rows = cards,
                .textFile = "PrehledVydejuDleTypu.txt",
                .spreadsheet = {toSpreadsheet, "PrehledVydejuDleTypu.xls"}},
               {Report::IssuesByType, [&](Sheet& sheet) { listIssues(sheet, cards, period, type); }});
}

void SesPohybuSkl(Station& station, Period period, bool toSpreadsheet) {
    db::Database& database = station.database;
    const std::set<QString> lists = priceListLetters(database);
    Branches branches;
    // Contracts go first, so a branch that has both kinds takes its name and place from its first
    // contract; branches with returns alone come after those.
    addDocuments(database, Pujcky(database), RentalDocument::Contract, period, lists, branches,
                 "Výpočet výdejů na zápůjčkách.");
    addDocuments(database, ZapVratky(database), RentalDocument::Return, period, lists, branches,
                 "Výpočet příjmů na vratkách.");
    // Created after both passes, when the sums of the branches are final.
    SesPohSkl rows;
    branches.write(rows);
    runSummary(
        station,
        {.rows = rows, .textFile = "VypisPohybuSkladu.txt", .spreadsheet = {toSpreadsheet, "VypisPohybuSkladu.xls"}},
        {Report::StockMovements, [&](Sheet& sheet) { listMovements(sheet, rows, period); }});
}
