#pragma once

#include "core/users/Login.h"

/// Shows the login dialog; nothing when it is cancelled.
std::optional<Credentials> askForCredentials();
