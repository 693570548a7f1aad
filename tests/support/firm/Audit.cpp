/*
 * Recomputes the balances from their source rows with grouped SQL sums and lists each one that
 * differs from what is stored. Sums are held as amounts by key, with a missing key counting as
 * zero, so the two sides of a check need not have the same rows. run() makes the checks in turn;
 * they all end in compareOne(), which adds a line to the shared findings when the difference
 * exceeds the tolerance. The database is only read.
 */
#include "support/firm/Audit.h"

#include "core/tables/Bookings.h"
#include "core/tables/Stock.h"
#include "platform/text/Numbers.h"

#include <QHash>

#include <cmath>

namespace {

/// Fractions added up in another order differ in their last digits.
constexpr double tolerance = 1e-6;

/// Amounts by their key, such as "000123/01". A key that is missing has nothing.
using Amounts = QHash<QString, double>;

/// The fields that tell what a row is about: a card, a card and variant, or a branch and card.
using Key = std::vector<const db::Field*>;

// The same list serves SELECT and GROUP BY, which keeps the key columns in one order for sums() to
// read back.
db::Sql columnsOf(const Key& key) {
    db::Sql columns;
    for (const db::Field* field : key) {
        if (field != key.front()) columns << ",";
        columns << field->key();
    }
    return columns;
}

// Adds over the union of the keys, since a key absent from `sums` starts at zero: {a: 2} + {a: 1,
// b: 4} is {a: 3, b: 4}.
Amounts operator+(Amounts sums, const Amounts& more) {
    for (const auto [key, amount] : more.asKeyValueRange())
        sums[key] += amount;
    return sums;
}

// One pass over the books. The item and variant tables are members because several checks use
// their fields, and a Key holds the addresses of such fields, so the tables must outlive it.
class Auditor {
public:
    explicit Auditor(db::Database& database) : database_(database), item_(database), variant_(database) {}

    QStringList run() {
        checkLedger(Denik(database_), variant_.SKL_POC, variant_.SKL_STA, item_.SOR_STA);
        checkLedger(DenikPujc(database_), variant_.SKL_POP, variant_.SKL_STP, item_.SOR_MAJ);
        checkLoans();
        checkBookings();
        // The amounts come out of a hash in no fixed order; sorting makes the list repeatable.
        findings_.sort();
        return findings_;
    }

private:
    // Checks one ledger from the bottom up: journal to variant, newest journal row to variant,
    // variants to card. With an opening of 10 and postings of 5 and -3, the variant must hold 12,
    // the newest row must say 12, and the card must hold 12 if it has no other variant.
    void checkLedger(const Journal& journal, const db::Field& opening, const db::Field& balance,
                     const db::Field& total) {
        const Key variantKey{&variant_.SKL_KAV, &variant_.SKL_IND};
        const Key journalKey{&journal.DEN_KAV, &journal.DEN_IND};
        const db::Sql ofStockItem = isStockItem(variant_.SKL_KAV);
        const db::Sql postedToStockItem = isStockItem(journal.DEN_KAV);

        const Amounts balances = sums(balance, variantKey, ofStockItem);
        compare(balance, balances, "the journal gives",
                sums(opening, variantKey, ofStockItem) + sums(journal.DEN_KUS, journalKey, postedToStockItem));
        compareNewest(journal.DEN_ZAS, journalKey, postedToStockItem, balances);
        // The card's total is measured against the stored balances of its variants, not the
        // recomputed ones, so a wrong variant balance can show up here too.
        compare(total, sums(total, {&item_.SOR_KAV}, isStockItem(item_.SOR_KAV)), "the variants give",
                sums(balance, {&variant_.SKL_KAV}, ofStockItem));
        // The expected side is empty and so counts as zero: a sum other than zero among these rows
        // is a finding.
        compare(journal.DEN_ZAS, sums(journal.DEN_ZAS, journalKey, db::Sql("NOT") << postedToStockItem),
                "what is no stock item has", {});
    }

    // The same scheme as a ledger, with a three-part key and without the stock item condition. The
    // card's figure is then the sum of its states over the other two parts.
    void checkLoans() {
        const SkladPujc state(database_);
        const ZapujDen moves(database_);
        const Key stateKey{&state.SKL_EXT, &state.SKL_POS, &state.SKL_KAV};
        const Key moveKey{&moves.ZAP_EXT, &moves.ZAP_POS, &moves.ZAP_KAV};

        const Amounts states = sums(state.SKL_STA, stateKey);
        compare(state.SKL_STA, states, "the movements give",
                sums(state.SKL_POC, stateKey) + sums(moves.ZAP_KUS, moveKey));
        compareNewest(moves.ZAP_STA, moveKey, everyRow(), states);
        compare(item_.SOR_PUJ, sums(item_.SOR_PUJ, {&item_.SOR_KAV}), "the rental states give",
                sums(state.SKL_STA, {&state.SKL_KAV}));
    }

    /// The lines of a deleted card hold nothing.
    void checkBookings() {
        // Without this condition, lines whose card is gone would appear on the expected side with
        // no card to match them, and be reported.
        const PujcBlokPol lines(database_);
        const db::Sql hasCard = lines.BLO_KAV.key() << "IN (SELECT" << item_.SOR_KAV.key() << "FROM" << item_ << ")";
        compare(item_.SOR_PBL, sums(item_.SOR_PBL, {&item_.SOR_KAV}), "the lines give",
                sums(lines.BLO_KUS, {&lines.BLO_KAV}, hasCard));
    }

    static db::Sql everyRow() { return db::Sql("1 = 1"); }

    db::Sql isStockItem(const db::Field& card) const {
        // The flag column itself is the condition of the subquery, which yields the cards that
        // have it set.
        return card.key() << "IN (SELECT" << item_.SOR_KAV.key() << "FROM" << item_ << "WHERE" << item_.SOR_SKL << ")";
    }

    // Column 0 of the result is the sum and the key columns follow from 1, hence the loop bounds.
    // Their texts are joined with a slash, so "000123" and "01" become "000123/01". Keys of two
    // tables match only if their fields are listed in the same order.
    Amounts sums(const db::Field& amount, const Key& key, const db::Sql& condition = everyRow()) {
        const db::Sql query = db::Sql("SELECT SUM(") << amount << ")," << columnsOf(key) << "FROM" << amount.table()
                                                     << "WHERE" << condition << "GROUP BY" << columnsOf(key);
        Amounts amounts;
        for (const db::Record& record : database_.select(query)) {
            QStringList parts;
            for (int column = 1; column <= std::ssize(key); ++column)
                parts << record.text(column);
            amounts[parts.join('/')] = record.number(0);
        }
        return amounts;
    }

    void compare(const db::Field& field, const Amounts& stored, const char* reason, const Amounts& expected) {
        // Adding the two sides serves only to get every key that either has. A balance stored
        // without a source and a source without a balance are thus both looked at.
        for (const QString& key : (stored + expected).keys())
            compareOne(field, key, stored.value(key), reason, expected.value(key));
    }

    /// A balance that has no rows yet has no newest one to disagree with.
    void compareNewest(const db::Field& running, const Key& key, const db::Sql& condition, const Amounts& balances) {
        const db::Table& rows = running.table();
        // Picks the row with the highest row id in each group. The condition belongs inside the
        // subquery, where it limits which rows compete.
        const db::Sql isNewest = rows.rowId() << "IN (SELECT MAX(" << rows.rowId() << ") FROM" << rows << "WHERE"
                                              << condition << "GROUP BY" << columnsOf(key) << ")";
        // Each group has a single row left, so its sum is simply that row's running balance.
        const Amounts newest = sums(running, key, isNewest);
        for (const auto [name, amount] : newest.asKeyValueRange())
            compareOne(running, name, amount, "the balance is", balances.value(name));
    }

    void compareOne(const db::Field& field, const QString& key, double stored, const char* reason, double expected) {
        // Sums of fractions are rarely equal to the bit: 0.1 + 0.2 differs from 0.3 by less than
        // 1e-16, far below the tolerance.
        if (std::abs(stored - expected) <= tolerance) return;
        findings_ << QString("%1.%2 of %3 is %4, but %5 %6")
                         .arg(field.table().name(), field.name(), key, text::general(stored), reason,
                              text::general(expected));
    }

    db::Database& database_;
    const Sortiment item_;
    const Sklad variant_;
    QStringList findings_;
};

} // namespace

QStringList audit(db::Database& database) {
    return Auditor(database).run();
}
