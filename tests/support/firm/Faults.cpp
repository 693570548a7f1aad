/*
 * Makes database statements fail on purpose and checks that an operation then leaves no trace. A
 * Fault hooks into the database and throws at the first statement its predicate picks.
 * expectAllOrNothing() repeats the operation with the fault one statement later each time, and
 * compares the contents of all tables, as text from contentsOf(), with a snapshot taken at the
 * start.
 */
#include "support/firm/Faults.h"

#include "core/tables/Schema.h"
#include "platform/db/EditLock.h"
#include "platform/db/Walk.h"
#include "support/Printing.h"

#include <QFile>

#include <gmock/gmock.h>

namespace {

// Treats a thrown Error like the answer false. Exceptions of other types pass through to the test.
bool succeeds(const std::function<bool()>& operation) {
    try {
        return operation();
    } catch (const Error&) {
        return false;
    }
}

/// The lines that only one of the two has.
QStringList changes(const QStringList& before, const QStringList& after) {
    // Comparing counts rather than mere presence also catches the loss of one of two identical
    // rows.
    QStringList lines;
    for (const QString& line : before)
        if (after.count(line) < before.count(line)) lines << "- " + line;
    for (const QString& line : after)
        if (before.count(line) < after.count(line)) lines << "+ " + line;
    return lines;
}

} // namespace

QStringList contentsOf(db::Database& database) {
    QStringList lines;
    forEachTable(database, [&](db::Table& table) {
        for (const db::Table& row : db::each(table)) {
            QString line = row.name();
            for (const db::Field* field : row.fields())
                if (field->isStored() && !field->isEmpty()) line += ' ' + field->name() + '=' + field->asText();
            lines << line;
        }
    });
    return lines;
}

Fault::Fault(db::Database& database, std::function<bool(const QString& sql)> fails) : database_(database) {
    database_.setStatementHook([this, fails = std::move(fails)](const QString& sql) {
        // Once the fault has struck, the predicate is no longer asked and later statements run, so
        // the operation can still roll back.
        if (hasStruck_ || !fails(sql)) return;
        // Set before the throw, as nothing after it would run.
        hasStruck_ = true;
        throw db::Failure("Porucha");
    });
}

Fault::~Fault() {
    // The hook holds a pointer to this object, so it must be gone before the object is.
    database_.setStatementHook({});
}

void expectAllOrNothing(db::Database& database, const std::function<bool()>& operation) {
    // One snapshot serves all the runs, because each failed run has to restore exactly this state
    // before the next begins.
    const QStringList before = contentsOf(database);
    const bool wasInTransaction = database.inTransaction();
    // An operation of three statements runs four times: with the 1st, 2nd and 3rd failing, then
    // with a fault that waits for a 4th and never strikes, which ends the loop.
    for (int doomed = 1;; ++doomed) {
        QString statement;
        // The counter lives in the lambda and starts at 0 with each new Fault.
        std::optional<Fault> fault(std::in_place, database, [&, seen = 0](const QString& sql) mutable {
            statement = sql;
            return ++seen == doomed;
        });
        const bool succeeded = succeeds(operation);
        // No strike means the operation ran fewer than `doomed` statements. If that happens on the
        // first run, it ran none and the test would prove nothing.
        if (!fault->hasStruck()) {
            EXPECT_TRUE(succeeded) << "the retry failed";
            EXPECT_GT(doomed, 1) << "the operation ran no statement";
            return;
        }
        fault.reset();

        // `statement` still holds the SQL that failed, since the predicate is not called again
        // after the strike.
        SCOPED_TRACE(testing::Message() << "statement " << doomed << " failed: " << statement);
        ASSERT_FALSE(succeeded) << "the failure was not reported";
        // A transaction left open, or the caller's own one closed, would distort the next run, so
        // the check comes before the contents are compared.
        ASSERT_EQ(database.inTransaction(), wasInTransaction);
        if (const QStringList after = contentsOf(database); after != before)
            FAIL() << "the books changed:\n" << changes(before, after).join('\n');
    }
}

void leaveEmptyLockFile(db::Table& cursor) {
    QFile file(db::EditLock::fileOf(cursor));
    // Opening is all it takes: the file is created or emptied, and closes when `file` goes out of
    // scope.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
}
