#pragma once

// Passwords ignore the blanks around them and the case of the letters a to z.

#include <QString>

/// What USR_PSW holds: Argon2id with a random salt.
QString hashPassword(const QString& typed);

/// The hash of a random secret that is thrown away, so that no password matches it.
QString unknowablePassword();

/// False for a password that is still stored in readable form.
bool isHashed(const QString& stored);

/// `stored` may be in either form.
bool passwordMatches(const QString& stored, const QString& typed);
