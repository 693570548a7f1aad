/*
 * Hashes and checks passwords with Argon2id from libsodium, loaded at run time. Typed passwords
 * pass through canonical both when hashed and when checked, so the two always compare the same
 * form.
 */
#include "core/users/Password.h"

#include "platform/system/SharedLibrary.h"
#include "platform/text/Error.h"
#include "platform/text/Strings.h"

#include <sodium.h>

namespace {

/// The library that hashes passwords, opened when a password is first hashed or checked rather than when the program
/// starts: most starts log in by the system's user name.
struct Sodium {
    // Must stay the first member: the function pointers below are initialised from it in order of
    // declaration.
    sys::SharedLibrary library{"libsodium.so.23"};
// Takes the type from sodium.h and the address from the opened library, so a signature can't drift
// from the header.
#define CORE_SODIUM_FUNCTION(name) decltype(::name)* const name = find<decltype(::name)>(#name);
    CORE_SODIUM_FUNCTION(sodium_init)
    CORE_SODIUM_FUNCTION(crypto_pwhash_argon2id_str)
    CORE_SODIUM_FUNCTION(crypto_pwhash_argon2id_str_verify)
    CORE_SODIUM_FUNCTION(randombytes_buf)
#undef CORE_SODIUM_FUNCTION

    Sodium() {
        // Needed before the other functions are used. A result of 1 means already initialised, so
        // only a negative one is a failure.
        if (sodium_init() < 0) throw Error("Nelze spustit šifrování hesel");
    }

    template <class Function>
    Function* find(const char* name) {
        if (Function* const function = library.function<Function>(name)) return function;
        throw Error("Nelze spustit šifrování hesel: " + library.missing());
    }
};

const Sodium& sodium() {
    // Built once; if the constructor throws, the next call tries again.
    static const Sodium functions;
    return functions;
}

// " heslo1 " becomes "HESLO1". Changing this rule would make stored hashes fail for passwords it
// treats differently.
QByteArray canonical(const QString& password) {
    return text::upperAscii(password).trimmed().toUtf8();
}

QString hashOf(const QByteArray& secret) {
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (sodium().crypto_pwhash_argon2id_str(hash, secret.constData(), secret.size(),
                                            crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                            crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("K zašifrování hesla není dost paměti");
    // The text ends at its zero byte, and the rest of the buffer is left out. It carries the salt
    // and the cost settings, so nothing else need be stored for checking.
    return QString::fromLatin1(hash, qstrlen(hash));
}

} // namespace

QString hashPassword(const QString& typed) {
    return hashOf(canonical(typed));
}

QString unknowablePassword() {
    constexpr int secretBytes = 32;
    QByteArray secret(secretBytes, '\0');
    // Random bytes skip canonical and go in with their length, as they may contain zeros. The
    // secret is not returned, only its hash.
    sodium().randombytes_buf(secret.data(), secret.size());
    return hashOf(secret);
}

bool isHashed(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool passwordMatches(const QString& stored, const QString& typed) {
    const QByteArray password = canonical(typed);
    // A readable stored password is brought to the same form first, so case of ASCII letters and
    // outer spaces don't count here either.
    if (!isHashed(stored)) return canonical(stored) == password;
    return sodium().crypto_pwhash_argon2id_str_verify(stored.toLatin1().constData(), password.constData(),
                                                      password.size()) == 0;
}
