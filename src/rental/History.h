#pragma once

// The movements carry the counts; the dates and branches that rent goes by stand on the headers of their documents.
// The history joins the two.

#include <QDate>
#include <QString>

#include <map>
#include <optional>
#include <vector>

namespace db {
class Database;
}
struct RentalHistory;

/// What one contract, return or sale invoice did with one card.
struct HistoryRow {
    QString card;
    QDate date;        ///< of issue or return; of the taxable supply for a sale
    QString operation; ///< a RentalOperation; the corrections of a return count as the return
    QString document;
    double count = 0; ///< positive out, negative back or sold

    QString customer;
    QString branch;
    QString priceList;
    bool chargesHandling = false; ///< never on a sale

    bool hasCard = false; ///< false when the card has been deleted, and then the rest is empty
    QString group;
    double weight = 0;        ///< of a piece
    double handlingPrice = 0; ///< of the group, for a unit of weight
};

/// By card, date, operation and document: the order in which rent is counted.
using History = std::vector<HistoryRow>;

// Each takes three statements, however long the history is. Movements without a header are left out.
History branchHistory(db::Database& database, const QString& customer, const QString& branch);
History cardHistory(db::Database& database, const QString& card);

// These read the same, put it into `table`, which they leave in the order "DOK", and write the table to a text file
// in the Documents folder, if there is such a folder. When the database fails they answer nothing, without a message,
// and the table keeps what it held. A file that cannot be written throws.
std::optional<History> GetHist(db::Database& database, RentalHistory& table, const QString& customer,
                               const QString& branch);
std::optional<History> GetHistZap(db::Database& database, RentalHistory& table, const QString& card);

// The histories of many branches or cards, each as the routines above read it, in three statements for them all.
using BranchCodes = std::pair<QString, QString>;
std::map<BranchCodes, History> branchHistories(db::Database& database);
/// Of the cards of one group only, if it is given.
std::map<QString, History> cardHistories(db::Database& database, const std::optional<QString>& group = {});

// GetHist and GetHistZap of a history read already: they fill the table and write the same file.
void GetHist(RentalHistory& table, const History& history, const QString& customer, const QString& branch);
void GetHistZap(RentalHistory& table, const History& history, const QString& card);

/// Writes the table in its current order to "`name`.txt" in the folder. The name may hold any codes.
void writeHistoryFile(RentalHistory& table, const QString& folder, const QString& name);
