#pragma once

#include "core/Station.h"

#include <functional>

/// The oldest database (VLA_VER) that this program works with, and the version of a new one.
inline constexpr auto databaseVersion = "4.44";

/// Throws unless the alias is safe as the name of a file and of a database.
void checkAlias(const QString& alias);

/// Where the configuration says that the database of an alias is. Throws when the alias or the shop number is not
/// safe as a name.
db::Settings databaseSettings(const Configuration& configuration, const QString& alias);

/// Gives a database made by an earlier version the tables and indexes (completeTables) and the rights
/// (defineMissingRights) that it lacks.
void completeDatabase(db::Database& database);

/// Everything before the login: reads the configuration in the folder, connects, loads the logo and checks the
/// database's version. On a failure it shows the message and answers false, and the program must end.
bool startUp(Station& station, const QString& programFolder);

/// The part of the start that shows nothing: reads the configuration in the folder, connects, loads the logo and
/// checks the database's version. It may run in a thread of its own while the windows are set up; what it throws,
/// startUp tells.
void openStation(Station& station, const QString& programFolder);
/// The same as above, with the station opened by `opened`, which runs openStation or waits for it.
bool startUp(const std::function<void()>& opened);
