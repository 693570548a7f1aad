/*
 * Finds the user at start-up and puts him into the station. Both ways in go through locateUser, by
 * the system's name or by name and password, and the station's user is replaced only after
 * success. Errors thrown on either way end in logIn, which shows them and returns false.
 */
#include "core/users/Login.h"

#include "core/tables/Users.h"
#include "core/users/Password.h"
#include "platform/system/Machine.h"
#include "platform/system/Messages.h"
#include "platform/text/Strings.h"

namespace {

constexpr int loginNameWidth = 10;

User userOf(const Uzivatele& row) {
    return {
        .code = row.USR_KOD, .login = row.USR_LNA, .name = row.USR_NAC, .initials = row.USR_INI, .group = row.USR_GRP};
}

/// Nobody logs in as a user whose login name was left empty.
bool locateUser(Uzivatele& users, const QString& login) {
    return !login.isEmpty() && login.size() <= loginNameWidth && users.locate(users.USR_LNA, login);
}

} // namespace

bool logIn(Station& station, const std::function<std::optional<Credentials>()>& ask) {
    try {
        if (!station.configuration.loginForm && logInBySystemName(station, sys::GetWinUserName())) return true;
        const auto credentials = ask();
        // `ask` is called at most once; a cancelled dialog gives no credentials and ends without a
        // message.
        return credentials && logInByPassword(station, *credentials);
    } catch (const Error& error) {
        sys::showMessage(messageOf(error));
        return false;
    }
}

bool logInBySystemName(Station& station, const QString& systemName) {
    const auto user = findUser(station.database, loginNameOf(systemName));
    if (user) station.user = *user;
    return user.has_value();
}

bool logInByPassword(Station& station, const Credentials& credentials) {
    Uzivatele row(station.database);
    if (!locateUser(row, text::upperAscii(credentials.name))) return false;
    if (!passwordMatches(row.USR_PSW, credentials.password)) {
        sys::showMessage("Neplatné heslo !!!");
        return false;
    }
    // Only now is the typed password known to match, so it can replace the readable one. The
    // station's user is set afterwards, so a failed write leaves him unset.
    if (!isHashed(row.USR_PSW)) {
        row.edit();
        row.USR_PSW = hashPassword(credentials.password);
        row.post();
    }
    station.user = userOf(row);
    // userOf leaves these two out, so they are filled only on this way in.
    station.user.phone = row.USR_TEL;
    station.user.email = row.USR_EML;
    return true;
}

QString loginNameOf(const QString& systemName) {
    // "administrator" becomes "ADMINISTRA". Upper case comes first because it can lengthen a text,
    // as "ß" becomes "SS"; the cut then still holds the width.
    return systemName.toUpper().left(loginNameWidth);
}

std::optional<User> findUser(db::Database& database, const QString& login) {
    Uzivatele row(database);
    if (!locateUser(row, login)) return std::nullopt;
    return userOf(row);
}
