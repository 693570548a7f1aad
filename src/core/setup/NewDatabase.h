#pragma once

#include "core/Configuration.h"

namespace db {
class Database;
}

/// What differs from one new database to another.
struct NewDatabase {
    QString alias; ///< also the code of the warehouse
    QString firm;
    QString administrator;  ///< the login name
    QString storedPassword; ///< the administrator's USR_PSW
};

inline constexpr auto administratorsGroup = "ADM";
inline constexpr auto ordinaryGroup = "UZI";

/// Puts every table and its first rows into a database that has none.
void fillNewDatabase(db::Database& database, const NewDatabase& content);

/// Creates the database where the configuration says, with every table and the rows that the program cannot start or
/// invoice without, whole or not at all. Throws db::AlreadyExists rather than touch an existing one.
void createFirmDatabase(const Configuration& configuration, const NewDatabase& content);
