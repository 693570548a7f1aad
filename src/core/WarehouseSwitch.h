#pragma once

#include "core/Station.h"

/// Connects the station to the database whose alias is the warehouse's code, as that database's user of the same login
/// name. When it cannot be opened or has no such user, shows why and answers false, and the station stays as it was.
bool switchWarehouse(Station& station, const QString& code);
