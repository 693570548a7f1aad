/*
 * Makes two sales reports from the shop journal: a margin check and the sales to one branch. Each
 * walks the journal rows of a period through gather, looks up the document of a row to learn whose
 * sale it was, and adds the row to in-memory tables. Sums are kept by find, then edit or append,
 * then post, while margins are calculated fields that follow from the sums. Journal values are
 * negated on the way, so rows booked with a minus become positive sales.
 */
#include "reports/sales/Sales.h"

#include "catalogue/Operations.h"
#include "core/Station.h"
#include "core/tables/Partners.h"
#include "core/tables/Shop.h"
#include "core/tables/Stock.h"
#include "platform/system/Messages.h"
#include "platform/text/Dates.h"
#include "reports/ColumnList.h"
#include "reports/Summary.h"

namespace {

/// A margin with no stock value to measure it by.
constexpr double noMargin = 999999;

// The margin is in per cent of the stock value: a sale of 150 against a stock value of 100 gives
// 50 / 1 = 50. A stock value of 0 returns noMargin, which avoids the division.
double marginOf(double saleValue, double stockValue) {
    return stockValue == 0 ? noMargin : (saleValue - stockValue) / (stockValue / 100);
}

struct SesMarObr : db::Table {
    SesMarObr() : Table(db::InMemory) {}

    db::Text SES_ODB{this, "SES_ODB", 7};
    db::Number SES_CNC{this, "SES_CNC"};
    db::Number SES_CPC{this, "SES_CPC"};
    // The margin comes from the sums and is not a mean of the row margins. Rows of 100 sold for
    // 150 and 300 sold for 330 give 80 / 4 = 20, while their own margins are 50 and 10.
    db::Calculated SES_MAR{this, "SES_MAR", [this] { return marginOf(SES_CPC, SES_CNC); }};
    db::Text SES_NAC{this, "SES_NAC", 30};

    db::Index ODB{this, "ODB", {SES_ODB}};
};

// Holds one row for each journal row that passes the margin check, where SesMarObr holds one per
// customer.
struct SesMarPol : db::Table {
    SesMarPol() : Table(db::InMemory) {}

    db::Text SES_ODB{this, "SES_ODB", 7};
    db::Text SES_DOK{this, "SES_DOK", 10};
    db::Text SES_KAV{this, "SES_KAV", 6};
    db::Text SES_IND{this, "SES_IND", 3};
    db::Number SES_NCC{this, "SES_NCC"};
    db::Number SES_PCC{this, "SES_PCC"};
    db::Calculated SES_MAR{this, "SES_MAR", [this] { return marginOf(SES_PCC, SES_NCC); }};
    db::Text SES_NAC{this, "SES_NAC", 30};
    db::Number SES_KUS{this, "SES_KUS"};

    db::Index ODB{this, "ODB", {SES_ODB, SES_DOK}};
};

struct SesProOdb : db::Table {
    SesProOdb() : Table(db::InMemory) {}

    db::Text SES_KAV{this, "SES_KAV", 6};
    db::Text SES_NAC{this, "SES_NAC", 30};
    db::Number SES_NCC{this, "SES_NCC"};
    db::Number SES_PCC{this, "SES_PCC"};
    // Equal sums give 0, and that includes 0 against 0, for which marginOf would return noMargin.
    db::Calculated SES_MAR{this, "SES_MAR", [this] { return SES_PCC == SES_NCC ? 0 : marginOf(SES_PCC, SES_NCC); }};
    // The sale value of one piece: 300 for 4 pieces gives 75. With no pieces the field stays
    // empty, so nothing is divided by 0.
    db::Calculated SES_PC1{this, "SES_PC1",
                           [this] { return SES_KUS != 0 ? db::Value(SES_PCC / SES_KUS) : db::Value(); }};
    db::Number SES_KUS{this, "SES_KUS"};

    db::Index KAV{this, "KAV", {SES_KAV}};
};

constexpr auto sale = JournalOperation::sale;
constexpr auto returnedSale = JournalOperation::creditNote;

// A card that no longer exists gives an empty name, and its row is kept.
QString itemName(Sortiment& items, const QString& card) {
    return items.find(items.KAV, card) ? items.SOR_NAC.get() : QString();
}

// ---- The margin check

/// A row's values as the check sees them, in single precision; a stock value of 0 counts as 0.0001.
struct RowValues {
    float stock;
    float sale;
    float margin() const { return (sale - stock) / (stock / 100); }
};

// A row with DEN_HNC of -80 and DEN_HPC of -100 becomes stock 80 and sale 100, a margin of 25.
RowValues valuesOf(const Denik& row) {
    float stock = float(-row.DEN_HNC);
    // RowValues::margin divides by the stock value without a test, so 0 must not reach it. A sale
    // of 100 then shows a margin of about 100 million per cent.
    if (stock == 0) stock = 0.0001f;
    return {stock, float(-row.DEN_HPC)};
}

// The customer's name is looked up only when the first row of the customer arrives. If the
// customer is not found, the sums are kept and the name stays unset.
void addToCustomer(SesMarObr& customers, Odberatele& names, const QString& customer, const RowValues& values) {
    if (customers.find(customers.ODB, customer)) {
        customers.edit();
        customers.SES_CNC += values.stock;
        customers.SES_CPC += values.sale;
    } else {
        customers.append();
        customers.SES_ODB = customer;
        customers.SES_CNC = values.stock;
        customers.SES_CPC = values.sale;
        if (names.find(names.KOD, customer)) customers.SES_NAC = names.EXT_NAC;
    }
    customers.post();
}

void drawMarginCheck(Sheet& sheet, SesMarObr& customers, const Period& period) {
    beginReport(sheet);
    sheet.printAt(1.0,
                  "Sestava kontroly marží za prodej od " + text::date(period.from) + " do " + text::date(period.to));
    sheet.newLine(2);
    sheet.font(9);
    ColumnList list(sheet, {{left(3.0).at(1.0), "Odběratel", customers.SES_NAC},
                            {right(2.0), "Cel. Nc", amount(customers.SES_CNC)},
                            {right(2.0), "Cel. PC", amount(customers.SES_CPC)},
                            {right(2.0), "Marže v %", amount(customers.SES_MAR)}});
    // The rows follow the index that the caller has set, which is the customer code, although the
    // first column shows the name.
    list.rows(customers);
}

// ---- The sales by customer

void addToCard(SesProOdb& cards, Sortiment& items, const Denik& row) {
    if (cards.find(cards.KAV, row.DEN_KAV)) {
        cards.edit();
    } else {
        cards.append();
        cards.SES_KAV = row.DEN_KAV;
        cards.SES_NAC = itemName(items, row.DEN_KAV);
    }
    // New and existing rows share these additions, which rely on append leaving the number fields
    // at 0. A journal row of -5 pieces and one of 2 leave 3.
    cards.SES_KUS += -row.DEN_KUS;
    cards.SES_NCC += -row.DEN_HNC;
    cards.SES_PCC += -row.DEN_HPC;
    cards.post();
}

// Serves invoices and credit notes alike, since both tables have DO1, HLA_ODB and HLA_ODP. The
// find must come first, as the comparisons read the header it stands on; a document without a
// header counts as not belonging to the branch.
template <class Header>
bool isOfBranch(Header& headers, const QString& document, const SalesSelection& selection) {
    return headers.find(headers.DO1, document) && headers.HLA_ODB.get() == selection.customer &&
           headers.HLA_ODP.get() == selection.branch;
}

void drawSales(Sheet& sheet, db::Database& database, SesProOdb& cards, const SalesSelection& selection) {
    beginReport(sheet);
    Odberatele customer(database);
    // An unknown customer leaves the name in the heading empty and does not stop the report.
    const QString name = customer.find(customer.KOD, selection.customer.trimmed()) ? customer.EXT_NAC.get() : "";
    printHeading(sheet, "Sestava prodeje za odběratele " + name.trimmed() + " za prodej od " +
                            text::date(selection.period.from) + " do " + text::date(selection.period.to));
    sheet.font(9);
    // Pieces and margin are plain amounts and only the two values are summed, because percentages
    // of single cards do not add up to one for the whole report.
    ColumnList list(sheet, {{left(2.0).at(1.0), "Karta", cards.SES_KAV},
                            {left(5.0), "Název položky", cards.SES_NAC},
                            {right(2.0), "Kusy", amount(cards.SES_KUS, generalForm)},
                            {right(2.5), "Cel. Nc", summed(cards.SES_NCC)},
                            {right(2.5), "Cel. PC", summed(cards.SES_PCC)},
                            {right(2.0), "Marže v %", amount(cards.SES_MAR)}});
    list.rows(cards);
    list.total("Celkem za sestavu");
}

} // namespace

void SestavaMarzi(Station& station, const Period& period, MarginRange range, bool toSpreadsheet) {
    SesMarObr customers;
    SesMarPol rows;
    Denik journal(station.database);
    Faktury invoices(station.database);
    Odberatele names(station.database);
    Sortiment items(station.database);
    journal.setRangeBetween(journal.DAT, {period.from}, {period.to});
    gather(journal, "Výpočet marže u prodeje odběratelům.", [&] {
        const RowValues values = valuesOf(journal);
        // Equal bounds would ask for an exact match of floating-point values. Bounds of 20 and 20
        // become 20 and 20.0001, which lets a margin a rounding step above 20 pass. The range was
        // passed by value, so the caller's copy does not change.
        if (journal.DEN_OPE.get() == sale && range.to - range.from < 0.0001f) range.to += 0.0001f;
        const float margin = values.margin();
        if (margin < range.from || margin > range.to) return;
        // This lookup is what limits the report to invoices, as a row of another kind of document
        // finds no header. It also puts invoices on the row whose HLA_ODB is used below.
        if (!invoices.find(invoices.DO1, journal.DEN_DOK)) return;
        rows.append();
        rows.SES_ODB = invoices.HLA_ODB;
        rows.SES_DOK = journal.DEN_DOK;
        rows.SES_KAV = journal.DEN_KAV;
        rows.SES_IND = journal.DEN_IND;
        rows.SES_NCC = values.stock;
        rows.SES_PCC = values.sale;
        rows.SES_NAC = itemName(items, journal.DEN_KAV);
        rows.SES_KUS = journal.DEN_KUS;
        rows.post();
        addToCustomer(customers, names, invoices.HLA_ODB, values);
    });

    customers.use(customers.ODB);
    // With no customer gathered the report ends here, before a file is written or a preview
    // opened.
    if (!customers.first()) return sys::showMessage(noRowsMessage);
    // Puts the item rows in order of customer and document before they are saved.
    rows.use(rows.ODB);
    saveSpreadsheet(station, customers, {toSpreadsheet, datedSpreadsheet("Sestava Marží k ")});
    saveTextFile(station, customers, "SestMarziOdb.txt");
    saveTextFile(station, rows, "SestMarziPol.txt");
    runSummary(station, {.rows = customers},
               {Report::MarginCheck, [&](Sheet& sheet) { drawMarginCheck(sheet, customers, period); }});
}

void SesProdOdb(Station& station, const SalesSelection& selection, bool toSpreadsheet) {
    SesProOdb cards;
    Denik journal(station.database);
    Faktury invoices(station.database);
    Dobropisy creditNotes(station.database);
    Sortiment items(station.database);
    journal.setRangeBetween(journal.DAT, {selection.period.from}, {selection.period.to});
    gather(journal, "Příprava údajů pro sestavu", [&] {
        const QString operation = journal.DEN_OPE;
        // An invoice operation is checked against the invoices. Any other row is taken only if
        // credit notes are wanted, its operation is the credit note, and the credit note belongs
        // to the branch.
        const bool taken = saleInvoiceOperations.contains(operation)
                               ? isOfBranch(invoices, journal.DEN_DOK, selection)
                               : selection.withCreditNotes && operation == returnedSale &&
                                     isOfBranch(creditNotes, journal.DEN_DOK, selection);
        if (taken) addToCard(cards, items, journal);
    });

    cards.use(cards.KAV);
    // The empty case is left to runSummary through whenEmpty, while SestavaMarzi tests for it by
    // itself.
    runSummary(station,
               {.rows = cards,
                .textFile = "SesProdOdb.txt",
                .spreadsheet = {toSpreadsheet, datedSpreadsheet("Prodej za odbaratele k ")},
                .whenEmpty = noRowsMessage},
               {Report::SalesByCustomer, [&](Sheet& sheet) { drawSales(sheet, station.database, cards, selection); }});
}
