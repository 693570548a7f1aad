#include "rental/History.h"

#include "core/ReportTextFile.h"
#include "core/tables/CodeLists.h"
#include "core/tables/Invoices.h"
#include "core/tables/RentalHeaders.h"
#include "core/tables/RentalHistory.h"
#include "core/tables/Stock.h"
#include "platform/files/Paths.h"
#include "platform/system/Machine.h"
#include "rental/RentalDocuments.h"

#include <QLoggingCategory>

#include <algorithm>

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

/// One row for each movement.
void addMovements(History& history, const Source& source, const Choice& choice) {
    const CustomerHeader& header = source.header;
    db::Database& database = header.database();
    const ZapujDen moves(database);
    const Sortiment item(database);
    const SortiSkup group(database);

    enum Column { Card, Date, Document, Count, Customer, Branch, PriceList, Handling, Group, Weight, HandlingPrice };
    db::Sql query("SELECT");
    query << db::list(moves.ZAP_KAV, source.date, header.HLA_DO1, moves.ZAP_KUS, header.HLA_ODB, header.HLA_ODP,
                      header.HLA_CEN, source.chargesHandling, item.SOR_SKU, item.SOR_HMO, group.SSK_CMN);
    query << "FROM" << header << "JOIN" << moves << "ON" << moves.ZAP_DOK.joins(header.HLA_DO1);
    query << "LEFT JOIN" << item << "ON" << item.SOR_KAV.joins(moves.ZAP_KAV);
    query << "LEFT JOIN" << group << "ON" << group.SSK_SKU.joins(item.SOR_SKU);
    query << "WHERE" << choice(header, moves) << "AND" << isMovementOf(source.kind, moves);

    const QString operation = operationOf(source.kind);
    for (const db::Record& record : database.select(query))
        history.push_back({.card = record.text(Card),
                           .date = record.date(Date),
                           .operation = operation,
                           .document = record.text(Document),
                           .count = record.number(Count),
                           .customer = record.text(Customer),
                           .branch = record.text(Branch),
                           .priceList = record.text(PriceList),
                           .chargesHandling = record.flag(Handling),
                           .hasCard = !record.isNull(Group),
                           .group = record.text(Group),
                           .weight = record.number(Weight),
                           .handlingPrice = record.number(HandlingPrice)});
}

/// Puts the movements in order, and adds up those of one card in one document.
History merged(History movements) {
    const auto keyOf = [](const HistoryRow& row) { return std::tie(row.card, row.date, row.operation, row.document); };
    std::ranges::stable_sort(movements, {}, keyOf);
    History history;
    history.reserve(movements.size());
    for (HistoryRow& movement : movements) {
        if (!history.empty() && keyOf(history.back()) == keyOf(movement))
            history.back().count += movement.count;
        else
            history.push_back(std::move(movement));
    }
    return history;
}

History readHistory(db::Database& database, const Choice& choice) {
    const Pujcky contracts(database);
    const ZapVratky returns(database);
    const FakOdpro sales(database);
    History movements;
    addMovements(movements, {RentalDocument::Contract, contracts, contracts.HLA_DVS, db::list(contracts.HLA_MAN)},
                 choice);
    addMovements(movements, {RentalDocument::Return, returns, returns.HLA_DVS, db::list(returns.HLA_MAN)}, choice);
    addMovements(movements, {RentalDocument::Sale, sales, sales.HLA_DZP, db::Sql("FALSE")}, choice);
    return merged(std::move(movements));
}

/// Whose history it is. A branch's table shows the handling flag, and a card's the price list.
enum class Subject { Branch, Card };

void fill(RentalHistory& table, const History& history, Subject subject) {
    table.close();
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
        table.post();
    }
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
