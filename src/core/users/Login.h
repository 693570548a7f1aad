#pragma once

#include "core/Station.h"

#include <functional>
#include <optional>

/// What the user typed into the login dialog.
struct Credentials {
    QString name;
    QString password;
};

/// The login of start-up: by the system user's name, unless the configuration always wants the dialog; failing that,
/// by what `ask` gives, which is nothing when the dialog is cancelled. On false, whatever there is to say has been
/// shown, and the program must end.
bool logIn(Station& station, const std::function<std::optional<Credentials>()>& ask);

/// Needs no password, for the system has identified the user. Phone and e-mail stay empty.
bool logInBySystemName(Station& station, const QString& systemName);

/// An unknown name fails silently, a wrong password with a message. A readable stored password becomes a hash.
bool logInByPassword(Station& station, const Credentials& credentials);

/// The USR_LNA that stands for a system user: cut to its width, in upper case.
QString loginNameOf(const QString& systemName);

/// The first user with exactly this login name, without phone and e-mail.
std::optional<User> findUser(db::Database& database, const QString& login);
