/*
 * Builds four listings of lent equipment. Three are returned as a Printout whose drawing reads the
 * rental states only when it runs; the fourth first gathers all open accounts into an in-memory
 * table, because its text file and its preview share those rows. The drawings bind columns to
 * table fields or to lambdas over them, so the tables must stand on the right rows before a row is
 * printed. Totals are added up in the same loop that prints, except for the open accounts, where
 * the list sums its own columns.
 */
#include "reports/rental/StateListings.h"

#include "catalogue/Prices.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/Stock.h"
#include "invoicing/Discounts.h"
#include "platform/db/Walk.h"
#include "platform/system/Clock.h"
#include "platform/text/Dates.h"
#include "reports/Listing.h"
#include "reports/Summary.h"

namespace {

/// Holds a name of 30 capitals, which would else run into the quantity beside it.
constexpr double nameWidth = 8.0;

QString dated(const QString& title) {
    return title + text::date(sys::today());
}

void printSubject(Sheet& sheet, const QStringList& lines) {
    sheet.newLine();
    sheet.font(11);
    for (const QString& line : lines)
        printHeading(sheet, line, 1);
}

QString totalOf(const QString& label, double count) {
    return label + text::general(count) + " položek";
}

// ---- Open accounts

struct SesOpenUcet : db::Table {
    // The table lives only as long as the object in VypisOtevrenychUctu, which gatherOpenAccounts
    // fills.
    SesOpenUcet() : Table(db::InMemory) {}

    db::Text SES_ODB{this, "SES_ODB", 7};
    db::Text SES_POS{this, "SES_POS", 3};
    db::Text SES_NAC{this, "SES_NAC", 30};
    db::Text SES_OBJ{this, "SES_OBJ", 10}; // the job number of the site
    db::Text SES_PO1{this, "SES_PO1", 10}; // its rental account
    db::Number SES_NCC{this, "SES_NCC"};   // the value at stock prices
    db::Number SES_DNA{this, "SES_DNA"};   // the rent of a day
};

/// What a piece of a card is worth and earns.
struct CardFigures {
    std::array<double, priceListCount> prices{};
    // The sum of SKL_STP over the variants of the card.
    double stock = 0;
    // The sum of SKL_STP times SKL_SNC. Variants of 4 pieces at 100 and 6 at 50 give a stock of 10
    // and a value of 700, so 3 pieces are worth 210.
    double stockValue = 0;

    /// At the average stock price; a card whose variants add up to no stock counts with their whole value.
    double valueOf(double pieces) const { return stock != 0 ? pieces * (stockValue / stock) : stockValue; }
};

// Reads the item cards and the variants once each, so that the loop over the branches needs only
// map lookups. Prices come from the first table, stock and value from the second.
std::map<QString, CardFigures> figuresOfAllCards(db::Database& database) {
    std::map<QString, CardFigures> cards;
    Sortiment items(database);
    // The target is an array of priceListCount elements, so priceFields must not yield more fields
    // than that.
    for (Sortiment& item : db::each(items))
        std::ranges::transform(priceFields(item), cards[item.SOR_KAV].prices.begin(), &db::Number::get);
    Sklad variants(database);
    for (const Sklad& variant : db::each(variants)) {
        // A variant whose item card is missing creates its entry here, with a stock value but with
        // all prices 0.
        CardFigures& card = cards[variant.SKL_KAV];
        card.stock += variant.SKL_STP;
        card.stockValue += variant.SKL_STP * variant.SKL_SNC;
    }
    return cards;
}

/// The rent goes by the customer's price list and the branch's discount.
void gatherOpenAccounts(db::Database& database, SesOpenUcet& account) {
    std::map<QString, CardFigures> cards = figuresOfAllCards(database);
    Odberatele customer(database);
    OdbPob branches(database);
    SkladPujc states(database);
    for (const OdbPob& branch : db::each(branches, branches.KOD)) {
        // The find also puts customer on the row whose price list is read next. A branch without
        // its customer is left out of the listing.
        if (!customer.find(customer.KOD, branch.POS_HLA)) continue;
        // Without a price list the rent stays 0, but the branch can still be listed for its value.
        const std::optional<int> list = priceListIndex(customer.EXT_CEP);
        double value = 0, rent = 0;
        for (const SkladPujc& state : db::each(states, states.KAV, branch.POS_HLA, branch.POS_KOD)) {
            // A card found in neither table gets a new entry of zeros here and so adds nothing to
            // value or rent.
            const CardFigures& card = cards[state.SKL_KAV];
            value += card.valueOf(state.SKL_STA);
            if (list) rent += state.SKL_STA * card.prices[*list];
        }
        // One positive figure is enough: a value of 0 with a rent of 120 is still listed.
        if (value <= 0 && rent <= 0) continue;

        account.append();
        account.SES_ODB = branch.POS_HLA;
        account.SES_POS = branch.POS_KOD;
        account.SES_NAC = branch.POS_FIR;
        account.SES_OBJ = branch.POS_ZAK;
        account.SES_PO1 = branch.POS_PO1;
        account.SES_NCC = value;
        // The discount is taken once from the summed rent of the branch, after the test above,
        // which sees the rent before discount.
        account.SES_DNA = discounted(rent, branch.POS_SLE);
        account.post();
    }
}

void listOpenAccounts(Sheet& sheet, SesOpenUcet& account) {
    beginListing(sheet, dated("Výpis otevřených zakázek k "));
    sheet.font(10);
    sheet.newLine();
    // The first column joins two fields each time a row is printed, so customer 120 with branch 3
    // reads 120/3.
    ColumnList list = listing(sheet, {{left(3.0), "Kod", [&] { return account.SES_ODB.get() + '/' + account.SES_POS; }},
                                      {left(6.0), "Název zakázky", account.SES_NAC},
                                      {left(2.5), "Stavba", account.SES_OBJ},
                                      {left(2.5), "Účet", account.SES_PO1},
                                      {right(2.5), "Hodnota v SC", summed(account.SES_NCC)},
                                      {right(2.5), "Denní nájem", summed(account.SES_DNA)}});
    list.rows(account);
    sheet.newLine();
    list.total("Celkem za sestavu");
    // The number counts the rows of the table, which are branches, not pieces or cards.
    sheet.row({totalOf("Celkem ", double(account.count()))});
}

// ---- One branch, and one card

void printSite(Sheet& sheet, db::Database& database, const QString& customerCode, const QString& branchCode) {
    Odberatele customer(database);
    OdbPob branch(database);
    // The fields are printed right after setRange, with no call of first, so the heading relies on
    // setRange to stand on the matching row.
    customer.setRange(customer.KOD, customerCode);
    branch.setRange(branch.KOD, customerCode, branchCode);
    printSubject(sheet, {"Číslo Stavby " + branch.POS_ZAK.get(), "Účet stavy   " + branch.POS_PO1.get(),
                         "Název odběratele " + customer.EXT_NAC.get(), "Název stavby " + branch.POS_FIR.get()});
}

void listStateOfBranch(Sheet& sheet, db::Database& database, const QString& customer, const QString& branch) {
    beginListing(sheet, dated("Výpis stavu zápůjčky k "));
    printSite(sheet, database, customer, branch);
    sheet.newLine(3);

    SkladPujc state(database);
    Sortiment item(database);
    // The lambda reads the current rows of both tables, so it is valid only once item has been
    // moved to the card of the current state.
    const auto weight = [&] { return item.SOR_HMO * state.SKL_STA; };
    ColumnList list = listing(sheet, {{left(2.0), "Karta", state.SKL_KAV},
                                      {left(nameWidth), "Název položky", state.SKL_NAC},
                                      {right(2.0), "Půjčeno mj", state.SKL_STA},
                                      {right(2.5), "Hmotnost", amount(weight)}});
    double cards = 0, totalWeight = 0;
    for (const auto& row : db::each(state, state.KAV, customer, branch)) {
        // The find is a filter and a positioning step in one: it drops deleted cards and sets the
        // item that weight needs. Both tests come before the counting, so the totals agree with
        // the printed rows.
        if (row.SKL_STA <= 0 || !item.find(item.KAV, row.SKL_KAV)) continue;
        list.row();
        ++cards;
        // With 10 pieces of 2.5 and 4 pieces of 5 the totals are 2 cards and 45 Kg.
        totalWeight += weight();
    }
    sheet.newLine();
    sheet.row({totalOf("Celkem ", cards)});
    sheet.row({"Celkem hmotnost " + money(totalWeight, 12) + " Kg"});
}

void listMarkedPieces(Sheet& sheet, db::Database& database, const QString& customer, const QString& branch) {
    beginListing(sheet, "Kontrolní podklady k příjmu - " + sys::now().toString("dd.MM.yyyy  'v' hh:mm "));
    printSite(sheet, database, customer, branch);
    sheet.newLine(2);

    SkladPujc state(database);
    Sortiment item(database);
    ColumnList list = listing(sheet, {{left(2.0), "Karta", state.SKL_KAV},
                                      {left(nameWidth), "Název položky", state.SKL_NAC},
                                      {right(2.0), "Půjčeno mj", state.SKL_STA},
                                      {right(3.0), "Vrací se mj.", state.SKL_KUS}});
    double returned = 0;
    for (const auto& row : db::each(state, state.KAV, customer, branch)) {
        // SKL_KUS holds the marked quantity here; SKL_STA is printed beside it but decides
        // nothing.
        if (row.SKL_KUS <= 0) continue;
        // The pieces of a deleted card count, though they get no row.
        returned += row.SKL_KUS;
        if (item.find(item.KAV, row.SKL_KAV)) list.row();
    }
    sheet.newLine();
    // The two empty cells put the sum into the fourth column, under the returned pieces.
    sheet.row({"Celkem vráceno mj.", "", "", text::fixed(returned, 0)});
}

void listHolders(Sheet& sheet, db::Database& database, const QString& card) {
    Sortiment item(database);
    item.setRange(item.KAV, card);
    beginListing(sheet, dated("Rozpis zápůjčky skladu k "));
    printSubject(sheet, {"Číslo karty " + card, "Název karty " + item.SOR_NAC.get()});
    sheet.newLine(2);

    SkladPujc state(database);
    ColumnList list = listing(sheet, {{left(4.0), "Kód.", [&] { return state.SKL_EXT.get() + '/' + state.SKL_POS; }},
                                      {left(nameWidth), "Název odběratele", state.SKL_FIR},
                                      {right(2.0), "Půjčeno mj", state.SKL_STA}});
    double pieces = 0;
    // The PUJ index is walked with the card alone as its key, so the rows of all customers holding
    // it come up.
    for (const auto& row : db::each(state, state.PUJ, card)) {
        if (row.SKL_STA <= 0) continue;
        list.row();
        // The sum is of pieces, not of rows: two holders with 5 and 7 give 12.
        pieces += row.SKL_STA;
    }
    sheet.newLine();
    sheet.row({totalOf("Celkem půjčeno ", pieces)});
}

} // namespace

// The codes are captured by value, so the Printout can be drawn after the caller's strings are
// gone. The database is captured by reference and has to outlive it. The two functions below
// follow the same rule.
Printout rentalStateListing(db::Database& database, const QString& customer, const QString& branch) {
    return {Report::RentalStateListing,
            [=, &database](Sheet& sheet) { listStateOfBranch(sheet, database, customer, branch); }};
}

Printout returnCheckSheet(db::Database& database, const QString& customer, const QString& branch) {
    return {Report::ReturnCheckSheet,
            [=, &database](Sheet& sheet) { listMarkedPieces(sheet, database, customer, branch); }};
}

Printout itemHolders(db::Database& database, const QString& card) {
    return {Report::ItemHolders, [=, &database](Sheet& sheet) { listHolders(sheet, database, card); }};
}

// Gathering comes before runSummary, which receives the finished rows both for the text file and
// for the drawing.
void VypisOtevrenychUctu(Station& station) {
    SesOpenUcet accounts;
    gatherOpenAccounts(station.database, accounts);
    runSummary(station, {accounts, "VypisOtevrUcet.txt"},
               {Report::OpenAccounts, [&](Sheet& sheet) { listOpenAccounts(sheet, accounts); }});
}
