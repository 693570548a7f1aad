#pragma once

#include "reports/Report.h"

#include <QString>

namespace db {
class Database;
}

/// The list by which the store receives a lorry: what a customer's branch has marked for return.
Printout returnCheckSheet(db::Database& database, const QString& customer, const QString& branch);
