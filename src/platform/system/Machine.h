#pragma once

// Every question that the program puts to the operating system.

#include <QString>

namespace sys {

/// The first IPv4 address that is not loopback, else "127.0.0.1". It tells the stations apart in record locks.
QString GetLocalIP();

/// The name of the system user who runs the program. It logs a user in without a password, so it comes from the
/// process's uid and not from the environment.
QString GetWinUserName();

/// The desktop's Documents folder, made when it is missing.
QString GetPersonalFolder();

} // namespace sys
