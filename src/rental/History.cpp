#include "rental/History.h"

#include "catalogue/Operations.h"
#include "core/ReportTextFile.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Invoices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "platform/db/BulkInsert.h"
#include "platform/files/Paths.h"
#include "platform/system/Machine.h"
#include "rental/RentalDocuments.h"

#include <QLoggingCategory>
#include <QSet>

#include <algorithm>
#include <numeric>

namespace {

Q_LOGGING_CATEGORY(historyLog, "brelinda.history")

/// A table of headers, and where it keeps what the history needs.
struct Source {
    RentalDocument kind;
    const CustomerHeader& header;
    const db::Date& date;
    db::Sql chargesHandling;
};

/// The condition that picks the movements of a history.
using Choice = std::function<db::Sql(const CustomerHeader& header, const ZapujDen& moves)>;

enum Column { Card, Date, Operation, Document, Count, Customer, Branch, PriceList, Handling, Group, Weight };

/// The movements of one kind of document, with what the history needs of their headers and cards.
db::Sql movementsOf(const Source& source, const Choice& choice) {
    const CustomerHeader& header = source.header;
    const ZapujDen moves(header.database());
    const Sortiment item(header.database());
    db::Sql query("SELECT");
    query << db::list(moves.ZAP_KAV, source.date, moves.ZAP_OPE, header.HLA_DO1, moves.ZAP_KUS, header.HLA_ODB,
                      header.HLA_ODP, header.HLA_CEN, source.chargesHandling, item.SOR_SKU, item.SOR_HMO);
    query << "FROM" << header << "JOIN" << moves << "ON" << moves.ZAP_DOK.joins(header.HLA_DO1);
    query << "LEFT JOIN" << item << "ON" << item.SOR_KAV.joins(moves.ZAP_KAV);
    return query << "WHERE" << choice(header, moves) << "AND" << isMovementOf(source.kind, moves);
}

/// The handling price of each item group. The groups are few, and a join on a column without an index would cost
/// more than the movements.
std::map<QString, double> handlingPrices(db::Database& database) {
    const SortiSkup group(database);
    std::map<QString, double> prices;
    for (const db::Record& record :
         database.select(db::Sql("SELECT") << db::list(group.SSK_SKU, group.SSK_CMN) << "FROM" << group))
        prices.emplace(record.text(0), record.number(1));
    return prices;
}

/// The texts of a history repeat from row to row: a branch, a price list, the codes of a few hundred cards. Kept once
/// for all the rows that share it, a text is one allocation, and freeing the history is quick.
class SharedTexts {
public:
    QString operator()(const QString& text) { return *texts_.insert(text); }

private:
    QSet<QString> texts_;
};

/// The rows of one document come together, so a column's text is mostly that of the row before: it is tried first.
class ColumnTexts {
public:
    explicit ColumnTexts(SharedTexts& shared) : shared_(shared) {}

    QString operator()(const QString& text) {
        if (text != last_ || text.isNull() != last_.isNull()) last_ = shared_(text);
        return last_;
    }

private:
    SharedTexts& shared_;
    QString last_;
};

/// One row for each movement, in no order.
History readMovements(db::Database& database, const Choice& choice) {
    const Pujcky contracts(database);
    const ZapVratky returns(database);
    const FakOdpro sales(database);
    const db::Sql query =
        movementsOf({RentalDocument::Contract, contracts, contracts.HLA_DVS, db::list(contracts.HLA_MAN)}, choice)
        << "UNION ALL"
        << movementsOf({RentalDocument::Return, returns, returns.HLA_DVS, db::list(returns.HLA_MAN)}, choice)
        << "UNION ALL" << movementsOf({RentalDocument::Sale, sales, sales.HLA_DZP, db::Sql("FALSE")}, choice);
    const std::map<QString, double> prices = handlingPrices(database);

    History movements;
    SharedTexts shared;
    ColumnTexts cards(shared), operations(shared), documents(shared), customers(shared), branches(shared),
        priceLists(shared), groups(shared);
    const std::vector<db::Record> records = database.select(query);
    movements.reserve(records.size());
    for (const db::Record& record : records) {
        const QString operation = record.text(Operation);
        const bool hasCard = !record.isNull(Group);
        const QString group = groups(record.text(Group));
        const auto price = hasCard ? prices.find(group) : prices.end();
        movements.push_back({.card = cards(record.text(Card)),
                             .date = record.date(Date),
                             .operation = operations(operation == QLatin1StringView(RentalOperation::returnCorrection)
                                                         ? QString(RentalOperation::returned)
                                                         : operation),
                             .document = documents(record.text(Document)),
                             .count = record.number(Count),
                             .customer = customers(record.text(Customer)),
                             .branch = branches(record.text(Branch)),
                             .priceList = priceLists(record.text(PriceList)),
                             .chargesHandling = record.flag(Handling),
                             .hasCard = hasCard,
                             .group = group,
                             .weight = record.number(Weight),
                             .handlingPrice = price == prices.end() ? 0 : price->second});
    }
    return movements;
}

/// Equal texts of a history mostly share their characters, which answers without reading them.
int compareTexts(const QString& a, const QString& b) {
    if (a.constData() == b.constData() && a.size() == b.size()) return 0;
    return QtPrivate::compareStrings(a, b, Qt::CaseSensitive);
}

/// By card, date, operation and document; negative when `a` comes first.
int compareMovements(const HistoryRow& a, const HistoryRow& b) {
    if (const int card = compareTexts(a.card, b.card)) return card;
    if (a.date != b.date) return a.date < b.date ? -1 : 1;
    if (const int operation = compareTexts(a.operation, b.operation)) return operation;
    return compareTexts(a.document, b.document);
}

/// Puts the movements in order, and adds up those of one card in one document.
History merged(History movements) {
    // A row is large: its places are sorted, and each row moves once.
    std::vector<size_t> order(movements.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::ranges::stable_sort(order,
                             [&](size_t a, size_t b) { return compareMovements(movements[a], movements[b]) < 0; });
    History history;
    history.reserve(movements.size());
    for (const size_t place : order) {
        HistoryRow& movement = movements[place];
        if (!history.empty() && compareMovements(history.back(), movement) == 0)
            history.back().count += movement.count;
        else
            history.push_back(std::move(movement));
    }
    return history;
}

History readHistory(db::Database& database, const Choice& choice) {
    return merged(readMovements(database, choice));
}

/// Whose history it is. A branch's table shows the handling flag, and a card's the price list.
enum class Subject { Branch, Card };

void fill(RentalHistory& table, const History& history, Subject subject) {
    table.close();
    db::BulkInsert rows(table);
    for (const HistoryRow& row : history) {
        table.append();
        table.HIS_DAT = row.date;
        table.HIS_KAV = row.card;
        table.HIS_DOK = row.document;
        table.HIS_OPE = row.operation;
        table.HIS_KUS = row.count;
        table.HIS_ODB = row.customer;
        table.HIS_POB = row.branch;
        if (row.hasCard) {
            table.HIS_SSK = row.group;
            table.HIS_HMO = row.weight;
            table.HIS_CMN = row.handlingPrice;
        }
        if (subject == Subject::Branch)
            table.HIS_MAN = row.chargesHandling;
        else
            table.HIS_CEN = row.priceList;
        rows.add();
    }
    rows.finish();
    table.use(table.DOK);
    table.first();
}

void keep(RentalHistory& table, const History& history, Subject subject, const QString& fileName) {
    fill(table, history, subject);
    // The file is a by-product: a workstation without a Documents folder must still be able to invoice.
    const QString folder = sys::GetPersonalFolder();
    if (files::isFolder(folder)) writeHistoryFile(table, folder, fileName);
}

std::optional<History> build(RentalHistory& table, Subject subject, const QString& fileName,
                             const std::function<History()>& read) {
    History history;
    try {
        history = read();
    } catch (const db::Failure& failure) {
        qCWarning(historyLog) << "Not read:" << messageOf(failure);
        return std::nullopt;
    }
    keep(table, history, subject, fileName);
    return history;
}

QString branchFile(const QString& customer, const QString& branch) {
    return "Historie" + customer + '_' + branch;
}

QString cardFile(const QString& card) {
    return "Rentabilita_" + card;
}

} // namespace

History branchHistory(db::Database& database, const QString& customer, const QString& branch) {
    return readHistory(database, [&](const CustomerHeader& header, const ZapujDen&) {
        return header.HLA_ODB.is(customer) << "AND" << header.HLA_ODP.is(branch);
    });
}

History cardHistory(db::Database& database, const QString& card) {
    History history =
        readHistory(database, [&](const CustomerHeader&, const ZapujDen& moves) { return moves.ZAP_KAV.is(card); });
    std::erase_if(history, [](const HistoryRow& row) { return !row.hasCard; });
    return history;
}

std::optional<History> GetHist(db::Database& database, RentalHistory& table, const QString& customer,
                               const QString& branch) {
    return build(table, Subject::Branch, branchFile(customer, branch),
                 [&] { return branchHistory(database, customer, branch); });
}

std::optional<History> GetHistZap(db::Database& database, RentalHistory& table, const QString& card) {
    return build(table, Subject::Card, cardFile(card), [&] { return cardHistory(database, card); });
}

std::map<BranchCodes, History> branchHistories(db::Database& database) {
    std::map<BranchCodes, History> histories;
    for (HistoryRow& row :
         readHistory(database, [](const CustomerHeader&, const ZapujDen&) { return db::Sql("1 = 1"); }))
        histories[{row.customer, row.branch}].push_back(std::move(row));
    return histories;
}

std::map<QString, History> cardHistories(db::Database& database, const std::optional<QString>& group) {
    const Sortiment item(database);
    const auto choice = [&](const CustomerHeader&, const ZapujDen&) {
        return group ? item.SOR_SKU.is(*group) : db::Sql("1 = 1");
    };
    std::map<QString, History> histories;
    for (HistoryRow& row : readHistory(database, choice))
        if (row.hasCard) histories[row.card].push_back(std::move(row));
    return histories;
}

void GetHist(RentalHistory& table, const History& history, const QString& customer, const QString& branch) {
    keep(table, history, Subject::Branch, branchFile(customer, branch));
}

void GetHistZap(RentalHistory& table, const History& history, const QString& card) {
    keep(table, history, Subject::Card, cardFile(card));
}

void writeHistoryFile(RentalHistory& table, const QString& folder, const QString& name) {
    writeReportTextFile(table, files::path(folder, files::safeName(name) + ".txt"), {.showsTitles = false});
}
