#include "catalogue/Attempt.h"

#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/text/Error.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(stockLog, "brelinda.stock")

/// A failure of the database is logged and becomes a no.
bool refusedOnError(const std::function<bool()>& work) {
    try {
        return work();
    } catch (const db::Damaged&) {
        throw; // the user must hear of it, and nothing can be written any more
    } catch (const Error& error) {
        qCWarning(stockLog) << "Rolled back:" << messageOf(error);
        return false;
    }
}

} // namespace

bool attempt(db::Database& database, const std::function<bool()>& work) {
    return refusedOnError([&] {
        db::Transaction transaction(database);
        if (!work()) return false;
        transaction.commit();
        return true;
    });
}

bool attemptWithin(db::Database& database, const std::function<bool()>& work) {
    if (!database.inTransaction()) return attempt(database, work);
    return refusedOnError(work);
}
