#include "core/WarehouseSwitch.h"

#include "core/StartUp.h"
#include "core/users/Login.h"
#include "platform/system/Messages.h"

namespace {

/// Looks for the user on a connection of its own, and moves the station's only when the user is there.
std::optional<User> connectAs(Station& station, const db::Settings& settings) {
    db::Database candidate(settings);
    const auto user = findUser(candidate, station.user.login);
    if (!user) return user;
    completeDatabase(candidate);
    station.database.open(settings);
    return user;
}

} // namespace

bool switchWarehouse(Station& station, const QString& code) {
    std::optional<User> user;
    try {
        user = connectAs(station, databaseSettings(station.configuration, code));
    } catch (const Error&) {
        sys::showMessage("Data skladu " + code + " nelze připojit !!");
        return false;
    }
    if (!user) {
        sys::showMessage("Uživatel '" + station.user.login + "'nebyl nalezen v seznamu uživatelů !!");
        return false;
    }
    user->phone = station.user.phone;
    user->email = station.user.email;
    station.user = *user;
    station.warehouse = code;
    return true;
}
