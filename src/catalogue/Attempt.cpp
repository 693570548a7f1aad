#include "catalogue/Attempt.h"

#include "platform/db/Errors.h"
#include "platform/db/Transaction.h"
#include "platform/text/Error.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(stockLog, "brelinda.stock")
}

bool attempt(db::Database& database, const std::function<bool()>& work) {
    try {
        db::Transaction transaction(database);
        if (!work()) return false;
        transaction.commit();
        return true;
    } catch (const db::Damaged&) {
        throw; // the user must hear of it, and nothing can be written any more
    } catch (const Error& error) {
        qCWarning(stockLog) << "Rolled back:" << messageOf(error);
        return false;
    }
}
