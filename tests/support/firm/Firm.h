#pragma once

#include "core/DataModules.h"
#include "support/Doubles.h"
#include "support/firm/Installation.h"
#include "support/firm/Makers.h"

#include <gmock/gmock.h>

#include <memory>

/// Starts the station on the installation in the folder and logs its administrator in.
void startStation(Station& station, const QString& folder, const QString& address = "10.0.0.1");

/// A new installation with one station started on it and its administrator ("Správce", initials "SP") logged in.
/// Use it as a member, or as a base of a fixture:
///
///     struct Returns : testing::Test, Firm {};            // SQLite; or simply FirmTest
///     struct Locks : FirmOnBothEngines {};                // with TEST_P and ON_BOTH_ENGINES(Locks)
struct Firm : Installation {
    explicit Firm(db::Engine engine = db::Engine::SQLite, const QString& keys = {});

    /// Another workstation of the firm: the same user, with a connection and an address of its own.
    /// Call it on the thread that will use the station.
    std::unique_ptr<Station> secondStation() const;

    StoppedClock clock;
    RecordedMessages messages;
    TData data;
    TDataPujc dataPujc{data};
    TDataVol dataVol{data};
    Station& station = data;
    db::Database& database = data.database;
};

struct FirmTest : testing::Test, Firm {};

struct FirmOnBothEngines : testing::TestWithParam<db::Engine>, Firm {
    FirmOnBothEngines() : Firm(GetParam()) {}
};
