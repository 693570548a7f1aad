#pragma once

#include "platform/db/Database.h"
#include "support/Printing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

/// A place for a database that does not exist yet and is removed at the end of the test.
/// PostgreSQL is the private server that ./test starts and names in PGPORT.
class ScratchDatabase {
public:
    explicit ScratchDatabase(db::Engine engine);
    ~ScratchDatabase();

    /// An empty folder, which holds the file of an SQLite database.
    QString folder() const { return folder_.path(); }
    /// Unique to this test. On PostgreSQL, every database whose name begins with it and "_" is dropped at the end.
    QString serverName() const { return serverName_; }
    db::Settings settings(const QString& alias = "0001") const;

private:
    db::Engine engine_;
    QTemporaryDir folder_;
    QString serverName_;
};

/// Runs every TEST_P of a suite whose parameter is a db::Engine on both engines.
#define ON_BOTH_ENGINES(Suite)                                                                                         \
    INSTANTIATE_TEST_SUITE_P(                                                                                          \
        , Suite, testing::Values(db::Engine::SQLite, db::Engine::PostgreSQL),                                          \
        [](const auto& info) { return info.param == db::Engine::SQLite ? "SQLite" : "PostgreSQL"; })
