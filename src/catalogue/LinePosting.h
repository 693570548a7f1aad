#pragma once

// The one road by which a line of a document reaches the books. Every line routine calls postLine().

#include <QStringList>

#include <functional>
#include <map>
#include <memory>

namespace db {
class Database;
class Table;
} // namespace db
struct Sortiment;

/// What a line routine's writing came to.
enum class LineWritten {
    Yes,
    Refused,         ///< by a check, which has told the user why
    RefusedByWriter, ///< a writer answered false: the user is told "Nepotvrzen zápis do karty"
};

/// Item cards that the running transaction has locked, each read once: those of a line, for the whole posting.
class LockedCards {
public:
    LockedCards();
    LockedCards(LockedCards&&) noexcept;
    ~LockedCards();

    /// The card's row, in edit for the writers that change it; null for a card that does not exist (any more).
    Sortiment* find(const QString& card);

private:
    friend LockedCards lockItemCards(db::Database& database, QStringList cards);
    /// The code as the cards' index holds it: cut to the width of a card number, in capitals. Codes that a lookup
    /// cuts to the same card are one card, with one row.
    QString keyOf(const QString& card) const;

    qsizetype width_ = 0;
    std::map<QString, std::unique_ptr<Sortiment>> rows_;
};

/// Locks the item cards until the running transaction ends and reads each once. Every routine that locks more than
/// one card does it through here, before it locks anything else, and so all stations lock in one order: that of the
/// cards' index, the codes cut to a card's width, upper-cased and compared character by character, which is also the
/// order in which a walk over the cards meets them. Then none waits for another in a circle. Locking a card again that
/// the transaction holds does not wait, so a routine may lock a whole document's cards first and then post its lines
/// one by one.
LockedCards lockItemCards(db::Database& database, QStringList cards);

/// A line on its way: the document's header and, if the grid shows it, the pending row of its lines.
struct LineOfDocument {
    db::Database& database;
    db::Table& header; ///< stored, and left in edit: a document's window keeps it so for as long as it is open
    /// The line's own row: stored with the line, or, in a table in memory, after the commit. After a refusal or an
    /// error it is still pending, for its window to cancel.
    db::Table* row = nullptr;
    QStringList cards; ///< all that the line touches
};

/// In one transaction: locks the cards (lockItemCards); lets `write` check and write the movements and change the
/// header's totals; stores the header. After a refusal or an error nothing has changed in the books and the header is
/// as the user typed it. Errors reach the caller.
bool postLine(const LineOfDocument& line, const std::function<LineWritten(LockedCards&)>& write);
/// The same on cards that the running transaction has locked already, for a document that locks all its lines' cards
/// first and runs each line in a savepoint of its own (an imported element): it locks and reads nothing again and
/// opens no savepoint. After a refusal or an error the header, the line's row and its cards are in memory as they
/// were, and the caller rolls its savepoint back, for part of the line may be written.
bool postLine(LockedCards& cards, const LineOfDocument& line, const std::function<LineWritten(LockedCards&)>& write);
