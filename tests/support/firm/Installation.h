#pragma once

#include "core/Configuration.h"
#include "support/ScratchDatabase.h"

#include <memory>

struct Station;

/// A program folder as the set-up leaves it: Kvelmira.ini (prices without VAT) and the new database "0001" of the
/// firm "Bednění s.r.o.". Its administrator has the login name of the system user and the password "heslo".
class Installation {
public:
    /// `keys` are lines for the configuration file, such as "UserRequestType=6\nLoginForm=1".
    explicit Installation(db::Engine engine = db::Engine::SQLite, const QString& keys = {});

    /// The program's folder; tests may keep their own files in it.
    QString folder() const { return scratch_.folder(); }
    db::Settings settings(const QString& alias = "0001") const { return scratch_.settings(alias); }
    /// A station of its own on the database "0001", as another workstation has it.
    std::unique_ptr<Station> connect() const;

    /// Writes the configuration file anew. The keys win over those that the file has otherwise.
    void configure(const QString& keys);
    /// Creates the database of another warehouse. Each of the two then lists the other as a local unit.
    void addWarehouse(const QString& alias);

private:
    void createDatabase(const QString& alias);

    ScratchDatabase scratch_;
};
