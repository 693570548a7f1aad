/*
 * Prints two running accounts of one item card: SestavaK what was owned, from DenikPujc, and
 * SestavaK2 what was lent, from ZapujDen. Both check the card, describe the kinds of document, let
 * gatherRows copy the journal into a KartaSklad in posting order, and draw it with a balance after
 * each printed row. They differ in the opening balance. SestavaK loads the rows from before the
 * period too and adds them up while drawing; SestavaK2 loads the period alone and asks for the
 * count of the day before.
 */
#include "reports/stock/StockCards.h"

#include "catalogue/Operations.h"
#include "core/tables/Invoices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/Repricing.h"
#include "core/tables/Stock.h"
#include "core/tables/WarehouseHeaders.h"
#include "platform/system/Messages.h"
#include "rental/QuantitiesAtDate.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"

namespace {

// Serves both cards. The rental card has no variant and no values, for which its query passes
// NULL.
struct KartaSklad : db::Table {
    KartaSklad() : Table(db::InMemory) {}

    db::Date Datum{this, "Datum"};
    db::Text Karta{this, "Karta", 6};
    db::Text Var{this, "Var", 3};
    db::Text Oper{this, "Oper", 3};
    db::Text Doklad{this, "Doklad", 10};
    db::Text Nazev{this, "Nazev", 40};
    db::Text typ{this, "typ", 10};
    db::Number kusy{this, "kusy"};
    db::Number HodNC{this, "HodNC"};
    db::Number HodPC{this, "HodPC"};
    // Row number in the source journal. The RAD index on it gives the posting order that the
    // balances follow.
    db::Integer Radek{this, "Radek"};

    db::Index DAT{this, "DAT", {Datum}};
    db::Index KAV{this, "KAV", {Karta}};
    db::Index RAD{this, "RAD", {Radek}};
};

/// A kind of document: the operations that its rows carry, and where its header keeps the partner.
struct Kind {
    QString name;
    QStringList operations;
    // Both refer to fields of a header table that the caller holds, so that table must outlive the
    // Kind.
    const db::Field& number;
    const db::Field& partner;
};

/// Where the rows of a card come from, and which of them.
struct Rows {
    /// Of the date, the card, the variant, the operation, the document, the count, the two values and the row number.
    db::Sql columns;
    // The journal itself. `operation` and `document` below are its fields by which a row finds its
    // header.
    const db::Table& table;
    const db::Field& operation;
    const db::Field& document;
    db::Sql condition;
    const db::Field& postingOrder;
};

// Codes A and B give "(field is A OR field is B)". The list needs at least one code: with none the
// brackets stay empty and the SQL does not parse.
db::Sql isOneOf(const db::Field& field, const QStringList& codes) {
    db::Sql condition("(");
    for (qsizetype code = 0; code < codes.size(); ++code) {
        if (code > 0) condition << "OR";
        condition << field.is(codes[code]);
    }
    return condition << ")";
}

/// One query reads the rows with the partners of their documents; a row whose header is not found has neither kind
/// nor partner.
void gatherRows(db::Database& database, KartaSklad& card, const Rows& rows, const std::vector<Kind>& kinds) {
    // The order of `rows.columns`, which must supply exactly nine columns. The partners follow in
    // the order of `kinds`: the one at index 2 is read from column 9 + 2 = 11.
    enum Column { Date, Card, Variant, Operation, Document, Count, StockValue, SaleValue, Row, Partners };
    db::Sql query("SELECT");
    query << rows.columns;
    for (const Kind& kind : kinds)
        query << "," << kind.partner;
    query << "FROM" << rows.table;
    // The operation is part of the join because documents of different kinds may bear the same
    // number; by number alone a delivery could pick up the partner of an invoice. The left join
    // keeps rows without a header.
    for (const Kind& kind : kinds)
        query << "LEFT JOIN" << kind.number.table() << "ON" << kind.number.joins(rows.document) << "AND"
              << isOneOf(rows.operation, kind.operations);
    query << "WHERE" << rows.condition << "ORDER BY" << rows.postingOrder;

    for (const db::Record& record : database.select(query)) {
        card.append();
        card.Datum = record.date(Date);
        card.Karta = record.text(Card);
        card.Var = record.text(Variant);
        card.Oper = record.text(Operation);
        card.Doklad = record.text(Document);
        card.kusy = record.number(Count);
        card.HodNC = record.number(StockValue);
        card.HodPC = record.number(SaleValue);
        card.Radek = record.integer(Row);
        // The first kind that lists the operation decides, and the search ends there even if its
        // header was not found. A header whose partner is null counts as not found, so the type
        // stays empty too.
        for (size_t kind = 0; kind < kinds.size(); ++kind) {
            if (!kinds[kind].operations.contains(card.Oper.get())) continue;
            if (!record.isNull(Partners + int(kind))) {
                card.typ = kinds[kind].name;
                card.Nazev = record.text(Partners + int(kind));
            }
            break;
        }
        // Comes after the loop because it replaces the type set there; a partner found there
        // stays.
        if (card.Oper.get() == "005") card.typ = "Účtenka";
        card.post();
    }
    // The drawing walks go by this index, and the opening balance in drawStockCard depends on it.
    card.use(card.RAD);
}

// Asks only whether a row exists, so the query stops at the first one instead of reading the whole
// card.
bool hasAnyRow(db::Database& database, const db::Table& table, const db::Field& card, const QString& number) {
    return !database.select(db::Sql("SELECT 1 FROM") << table << "WHERE" << card.is(number) << "LIMIT 1").empty();
}

// The title has to end with the word and the space that lead up to the first date.
QString dated(const QString& title, Period period) {
    return title + text::date(period.from) + " do " + text::date(period.to);
}

// The opening balance is stated for the end of the day before: a period from the first of a month
// names the last day of the month before.
QString dayBefore(Period period) {
    return text::date(period.from.addDays(-1));
}

/// The title, and the card's number and name.
void printHead(Sheet& sheet, const QString& title, const Sortiment& item) {
    beginReport(sheet);
    printHeading(sheet, title);
    const Stops stops(leftEdge, {left(2.0), left(6.0)});
    sheet.row(stops, {"Karta", item.SOR_KAV});
    sheet.row(stops, {"Název", item.SOR_NAC});
    sheet.newLine(2);
}

/// The columns that both cards print; the balance is the one that the card keeps.
std::vector<ListColumn> cardColumns(KartaSklad& card, const double& balance) {
    // The balance column keeps a reference to the caller's variable and reads it when a row is
    // printed. The variable must therefore outlive the list and be brought up to date before each
    // row.
    return {{left(2.0), "Datum", card.Datum},
            {left(1.0), "Var", card.Var},
            {left(1.0), "Ope", card.Oper},
            {left(2.0), "Doklad", card.Doklad},
            {left(2.0), "Typ", card.typ},
            {left(4.0), "Obchodní partner", card.Nazev},
            {right(2.0), "Kusy", amount(card.kusy, generalForm)},
            {right(2.0), "Stav", amount([&balance] { return balance; }, generalForm)}};
}

void drawStockCard(Sheet& sheet, KartaSklad& card, const Sortiment& item, Period period) {
    printHead(sheet, dated("Sestava skladové karty od ", period), item);

    // The opening balance goes by posting order: it ends at the first row dated in the period.
    double pieces = 0, value = 0;
    bool onRow = card.first();
    // With a period from day 10 and rows posted with days 8, 12 and 9, only the first goes into
    // the opening; the row of day 9 is printed after that of day 12. The cursor stays on the first
    // row not counted, where the printing loop takes over.
    for (; onRow && card.Datum.get() < period.from; onRow = card.next()) {
        pieces += card.kusy;
        value += card.HodNC;
    }
    printHeading(sheet, "Zásoba na skladě k " + dayBefore(period) + " je " + text::general(pieces), 1);
    printHeading(sheet, "Zatížení na skladě k " + dayBefore(period) + " je " + text::general(value), 1);
    sheet.newLine();

    sheet.font(10);
    std::vector<ListColumn> columns = cardColumns(card, pieces);
    columns.push_back({right(3.0), "Zatížení", amount([&value] { return value; })});
    ColumnList list(sheet, std::move(columns));
    for (; onRow; onRow = card.next()) {
        // A row without pieces but with a value stays, as it changes the value balance. One with
        // only a sale value is printed too, though it moves neither balance.
        if (card.kusy == 0 && card.HodNC == 0 && card.HodPC == 0) continue;
        // Balances move before the row is printed, so it shows the state after its movement: 5
        // before and -2 moved prints 3.
        pieces += card.kusy;
        value += card.HodNC;
        list.row();
    }
}

// `lentBefore` has to come from outside, as the gathered rows begin with the period and cannot
// yield it.
void drawRentalCard(Sheet& sheet, KartaSklad& card, const Sortiment& item, Period period, double lentBefore) {
    printHead(sheet, dated("Sestava přehledu zápůjček karty od ", period), item);
    printHeading(sheet, "Půjčeno k " + dayBefore(period) + " je " + text::general(lentBefore), 1);
    sheet.newLine();

    sheet.font(10);
    // A copy that the balance column refers to; it grows row by row while the heading keeps the
    // opening count.
    double lent = lentBefore;
    ColumnList list(sheet, cardColumns(card, lent));
    for (bool onRow = card.first(); onRow; onRow = card.next()) {
        lent += card.kusy;
        list.row();
    }
}

/// Nothing for a number that is no item card; a message for a card without rows.
bool isCardWithRows(db::Database& database, Sortiment& item, const QString& number, const db::Field& rowCard) {
    // A successful find also leaves `item` on the card, from which printHead later takes number
    // and name.
    if (!item.find(item.KAV, number)) return false;
    if (hasAnyRow(database, rowCard.table(), rowCard, number)) return true;
    sys::showMessage(noMovementsMessage);
    return false;
}

} // namespace

void SestavaK(Station& station, const QString& number, Period period) {
    db::Database& database = station.database;
    Sortiment item(database);
    const DenikPujc journal(database);
    if (!isCardWithRows(database, item, number, journal.DEN_KAV)) return;

    // The header tables are named objects because `kinds` refers to their fields until gatherRows
    // is done.
    const FakOdpro sales(database);
    const DodavkyPujc deliveries(database);
    const PrijemkyPujc receipts(database);
    const VydejkyPujc issues(database);
    const Dobropisy creditNotes(database);
    const PrecHlav repricings(database);
    // Repricings have no partner, so PRH_POP of their header fills that column. An operation that
    // none of these kinds lists leaves its row without type and partner, save for code 005.
    const std::vector<Kind> kinds{
        {"Faktura", saleInvoiceOperations, sales.HLA_DO1, sales.HLA_NAC},
        {"Dodavka", {JournalOperation::delivery}, deliveries.HLA_DO1, deliveries.HLA_NAC},
        {"Prijemka", {JournalOperation::receipt}, receipts.HLA_DO1, receipts.HLA_NAC},
        {"Výdejka", {JournalOperation::issue}, issues.HLA_DO1, issues.HLA_NAC},
        {"Dobropis", {JournalOperation::creditNote}, creditNotes.HLA_DO1, creditNotes.HLA_NAC},
        {"Přecenění", {JournalOperation::repricing}, repricings.PRH_DO1, repricings.PRH_POP},
    };
    KartaSklad card;
    // The rows before the period make its opening balance.
    gatherRows(database, card,
               {db::list(journal.DEN_DAT, journal.DEN_KAV, journal.DEN_IND, journal.DEN_OPE, journal.DEN_DOK,
                         journal.DEN_KUS, journal.DEN_HNC, journal.DEN_HPC, journal.DEN_RAD),
                journal, journal.DEN_OPE, journal.DEN_DOK,
                db::Sql() << journal.DEN_KAV.is(number) << "AND" << journal.DEN_DAT.atMost(period.to), journal.DEN_RAD},
               kinds);
    runSummary(station, {.rows = card, .asksDestination = true},
               {Report::StockCard, [&](Sheet& sheet) { drawStockCard(sheet, card, item, period); }});
}

void SestavaK2(Station& station, const QString& number, Period period) {
    db::Database& database = station.database;
    Sortiment item(database);
    const ZapujDen moves(database);
    if (!isCardWithRows(database, item, number, moves.ZAP_KAV)) return;

    const FakOdpro sales(database);
    const Pujcky contracts(database);
    const ZapVratky returns(database);
    // A sale may be posted under the rental journal's own code or under one of the invoice codes;
    // both lead to the same header table.
    const std::vector<Kind> kinds{
        {"Odprodej", QStringList{RentalOperation::sale} + saleInvoiceOperations, sales.HLA_DO1, sales.HLA_NAC},
        {"Zápůjčka", {RentalOperation::contract}, contracts.HLA_DO1, contracts.HLA_NAC},
        {"Vratka", {RentalOperation::returned}, returns.HLA_DO1, returns.HLA_NAC},
    };
    KartaSklad card;
    // The three NULLs stand for the variant and the two values and keep the other columns at the
    // positions that gatherRows reads.
    gatherRows(database, card,
               {db::list(moves.ZAP_DAT, moves.ZAP_KAV, db::Sql("NULL"), moves.ZAP_OPE, moves.ZAP_DOK, moves.ZAP_KUS,
                         db::Sql("NULL"), db::Sql("NULL"), moves.ZAP_RAD),
                moves, moves.ZAP_OPE, moves.ZAP_DOK,
                db::Sql() << moves.ZAP_KAV.is(number) << "AND" << moves.ZAP_DAT.atLeast(period.from) << "AND"
                          << moves.ZAP_DAT.atMost(period.to),
                moves.ZAP_RAD},
               kinds);
    // Taken for the day before the period, since the rows gathered above start on its first day.
    const double lentBefore = GetPujcenoKartaKDatu(database, number, period.from.addDays(-1));
    runSummary(station, {.rows = card, .asksDestination = true},
               {Report::RentalCard, [&](Sheet& sheet) { drawRentalCard(sheet, card, item, period, lentBefore); }});
}
