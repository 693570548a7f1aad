#pragma once

#include "platform/text/Error.h"

namespace db {

/// Anything that the database refuses or fails to do.
struct Failure : Error {
    using Error::Error;
};

/// No server answers at the host and port.
struct ServerUnreachable : Failure {
    using Failure::Failure;
};

/// The credentials are refused, or there is no such database.
struct CannotOpen : Failure {
    using Failure::Failure;
};

/// The file is not a database of this program, or the engine reports its pages damaged. After the first such report
/// nothing more is written to that database for the rest of the run.
struct Damaged : Failure {
    explicit Damaged(const QString& database)
        : Failure("Databáze " + database +
                  " je poškozena a nic dalšího se do ní nezapíše. Obnovte ji ze zálohy podle README (Backup and "
                  "restore).") {}
};

struct AlreadyExists : Failure {
    using Failure::Failure;
};

/// A unique index already holds the key. The row stays in edit, and a running transaction can go on.
struct DuplicateKey : Failure {
    DuplicateKey() : Failure("Záznam s tímto klíčem již existuje") {}
};

/// Another station holds the row.
struct RowLocked : Failure {
    RowLocked() : Failure("Záznam je uzamčen jinou stanicí") {}
};

/// There is no current row, or it has been deleted meanwhile.
struct RowMissing : Failure {
    RowMissing() : Failure("Záznam neexistuje nebo byl mezitím odstraněn") {}
};

} // namespace db
