/*
 * Carries a document line into the books: its cards are locked, the caller's callback writes the
 * movements, then the header and a stored line row are posted. One postLine owns the transaction
 * and its locks; the other works on cards already locked and restores only the rows in memory.
 * Both share writeLine, so order and refusals are the same.
 */
#include "catalogue/LinePosting.h"

#include "catalogue/Postings.h"
#include "core/tables/Stock.h"
#include "platform/db/Transaction.h"
#include "platform/system/Messages.h"

LockedCards::LockedCards() = default;
LockedCards::LockedCards(LockedCards&&) noexcept = default;
LockedCards::~LockedCards() = default;

QString LockedCards::keyOf(const QString& card) const {
    // At a width of 6, "ab1234xy" and "AB1234" both become "AB1234".
    return card.left(width_).toUpper();
}

Sortiment* LockedCards::find(const QString& card) {
    const auto row = rows_.find(keyOf(card));
    return row == rows_.end() ? nullptr : row->second.get();
}

LockedCards lockItemCards(db::Database& database, QStringList cards) {
    LockedCards locked;
    locked.width_ = Sortiment(database).SOR_KAV.size();
    // Codes are cut before sorting and removing duplicates; otherwise two spellings of one card
    // would get two rows, and a change made through one would be missing from the other.
    for (QString& card : cards)
        card = locked.keyOf(card);
    cards.sort();
    cards.removeDuplicates();
    for (const QString& card : cards) {
        auto item = std::make_unique<Sortiment>(database);
        // A card that does not exist gets no entry, so find later answers null for it.
        if (item->findForUpdate(item->KAV, card)) locked.rows_.emplace(card, std::move(item));
    }
    return locked;
}

namespace {

/// Lets `write` write the line and stores the header and a stored row. False after a refusal.
bool writeLine(const LineOfDocument& line, LockedCards& cards, bool isRowInDatabase,
               const std::function<LineWritten(LockedCards&)>& write) {
    line.header.edit();
    switch (write(cards)) {
    case LineWritten::Yes: break;
    case LineWritten::RefusedByWriter: sys::showMessage(postingRefused); [[fallthrough]];
    case LineWritten::Refused: return false;
    }
    line.header.post();
    line.header.edit();
    // Posted after the callback, so the row is stored with whatever the callback has set in it.
    if (isRowInDatabase) line.row->post();
    return true;
}

} // namespace

bool postLine(const LineOfDocument& line, const std::function<LineWritten(LockedCards&)>& write) {
    const bool isRowInDatabase = line.row && !line.row->isInMemory();
    db::Transaction transaction(line.database);
    transaction.protect(line.header);
    if (isRowInDatabase) transaction.protect(*line.row);
    LockedCards cards = lockItemCards(line.database, line.cards);
    // Leaving here skips the commit, so movements already written are not kept.
    if (!writeLine(line, cards, isRowInDatabase, write)) return false;
    transaction.commit();
    // A row in memory lies outside the transaction; posting it earlier would show a line whose
    // commit might still fail.
    if (line.row && !isRowInDatabase) line.row->post();
    return true;
}

bool postLine(LockedCards& cards, const LineOfDocument& line, const std::function<LineWritten(LockedCards&)>& write) {
    const bool isRowInDatabase = line.row && !line.row->isInMemory();
    // The rows return to what the caller's savepoint returns the books to, so that the next line builds on that.
    db::KeptRows kept;
    kept.keep(line.header);
    if (isRowInDatabase) kept.keep(*line.row);
    // The callback may have raised a card's totals before it failed, and the next line would start
    // from those figures.
    for (const QString& card : line.cards)
        if (Sortiment* item = cards.find(card)) kept.keep(*item);
    try {
        if (!writeLine(line, cards, isRowInDatabase, write)) {
            kept.restore();
            return false;
        }
    } catch (...) {
        kept.restore();
        throw;
    }
    if (line.row && !isRowInDatabase) line.row->post();
    return true;
}
