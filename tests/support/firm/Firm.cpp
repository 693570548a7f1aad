/*
 * Starts stations on a test installation and logs them in under the system user's name, throwing
 * if either step fails. The first station belongs to the Firm; further ones share its folder but
 * get another address, which tells them apart.
 */
#include "support/firm/Firm.h"

#include "core/StartUp.h"
#include "core/users/Login.h"
#include "platform/system/Machine.h"

void startStation(Station& station, const QString& folder, const QString& address) {
    RecordedMessages messages;
    // The login is not tried when the start has failed, so the collected messages end with the
    // step that went wrong.
    if (!startUp(station, folder) || !logInBySystemName(station, sys::GetWinUserName()))
        throw Error("The station did not start: " + messages.shown.join("; "));
    station.address = address;
}

Firm::Firm(db::Engine engine, const QString& keys) : Installation(engine, keys) {
    startStation(station, folder(), "10.0.0.1");
}

std::unique_ptr<Station> Firm::secondStation() const {
    auto second = std::make_unique<Station>();
    startStation(*second, folder(), "10.0.0.2");
    return second;
}
