#include "core/users/Password.h"

#include "platform/text/Error.h"
#include "platform/text/Strings.h"

#include <sodium.h>

namespace {

void startSodium() {
    if (sodium_init() < 0) throw Error("Nelze spustit šifrování hesel");
}

QByteArray canonical(const QString& password) {
    return text::upperAscii(password).trimmed().toUtf8();
}

QString hashOf(const QByteArray& secret) {
    char hash[crypto_pwhash_argon2id_STRBYTES];
    if (crypto_pwhash_argon2id_str(hash, secret.constData(), secret.size(), crypto_pwhash_argon2id_OPSLIMIT_INTERACTIVE,
                                   crypto_pwhash_argon2id_MEMLIMIT_INTERACTIVE) != 0)
        throw Error("K zašifrování hesla není dost paměti");
    return QString::fromLatin1(hash, qstrlen(hash));
}

} // namespace

QString hashPassword(const QString& typed) {
    startSodium();
    return hashOf(canonical(typed));
}

QString unknowablePassword() {
    constexpr int secretBytes = 32;
    startSodium();
    QByteArray secret(secretBytes, '\0');
    randombytes_buf(secret.data(), secret.size());
    return hashOf(secret);
}

bool isHashed(const QString& stored) {
    return stored.startsWith(crypto_pwhash_argon2id_STRPREFIX);
}

bool passwordMatches(const QString& stored, const QString& typed) {
    const QByteArray password = canonical(typed);
    if (!isHashed(stored)) return canonical(stored) == password;
    startSodium();
    return crypto_pwhash_argon2id_str_verify(stored.toLatin1().constData(), password.constData(), password.size()) == 0;
}
