/*
 * Makes and checks password hashes with libsodium. Both ways trim the password and encode it as
 * UTF-8, and they must go on doing the same or stored hashes stop matching.
 */
#include "platform/secrets/password_hash.h"

#include "platform/values/failure.h"

#include <sodium.h>

namespace jaje {
namespace {

// These costs apply to new hashes only. A hash string records its own, so older ones still verify
// after a change.
constexpr unsigned passes = 2;
constexpr size_t memory = size_t(19) * 1024 * 1024;
static_assert(passwordHashWidth >= crypto_pwhash_STRBYTES);

} // namespace

QString hashPassword(const QString &password)
{
    const QByteArray secret = password.trimmed().toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (sodium_init() < 0 || crypto_pwhash_str_alg(hash, secret.constData(), secret.size(), passes, memory,
                                                   crypto_pwhash_ALG_ARGON2ID13) != 0)
        throw Failure(Fault::Internal, "암호를 처리할 수 없습니다.", "crypto_pwhash_str_alg");
    return QString::fromLatin1(hash);
}

bool passwordMatches(const QString &password, const QString &hash)
{
    const QByteArray secret = password.trimmed().toUtf8();
    // A library that doesn't start counts as no match. Blanks around the stored hash, such as a
    // column's padding, are dropped.
    return sodium_init() >= 0 && crypto_pwhash_str_verify(hash.trimmed().toLatin1().constData(),
                                                          secret.constData(), secret.size()) == 0;
}

bool isPasswordHash(const QString &stored)
{
    return stored.startsWith(crypto_pwhash_STRPREFIX);
}

} // namespace jaje
