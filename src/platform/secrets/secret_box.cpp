/*
 * Encrypts text with libsodium's secretbox and opens it again. The stored form is the version mark
 * and then, in base64, the nonce, the authentication tag and the ciphertext; protect, unprotect
 * and protectedWidth all rely on this layout and must change together. A key of the wrong length
 * or a library that doesn't start throws, while text that can't be opened gives nothing.
 */
#include "platform/secrets/secret_box.h"

#include "platform/values/failure.h"

#include <sodium.h>

namespace jaje {
namespace {

// sizeof counts the closing zero as well, hence the - 1 wherever the length of this mark is
// needed.
constexpr char version[] = "v1:";

void requireSodium()
{
    // sodium_init gives 1 when it has already run, so only a negative result is a failure and
    // repeated calls do no harm.
    if (sodium_init() < 0)
        throw Failure(Fault::OutsideProgram, "암호화 라이브러리를 시작할 수 없습니다.", "sodium_init");
}

void requireKey(const QByteArray &key)
{
    if (key.size() != crypto_secretbox_KEYBYTES)
        throw Failure(Fault::OutsideProgram, "암호 키의 길이가 잘못되었습니다.", "secretbox key");
}

} // namespace

static_assert(secretKeySize == crypto_secretbox_KEYBYTES);

QByteArray newSecretKey()
{
    requireSodium();
    QByteArray key(crypto_secretbox_KEYBYTES, Qt::Uninitialized);
    randombytes_buf(key.data(), size_t(key.size()));
    return key;
}

QString protect(const QString &text, const QByteArray &key)
{
    requireSodium();
    requireKey(key);
    const QByteArray plain = text.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + plain.size(),
                      Qt::Uninitialized);
    auto *nonce = reinterpret_cast<unsigned char *>(sealed.data());
    // A nonce must not be used twice under one key. As each call draws a new one, the same text
    // gives a different result every time, and stored texts can't be compared for equality.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    // Writes the tag first and the ciphertext behind it, which fills sealed exactly.
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                          reinterpret_cast<const unsigned char *>(plain.constData()), size_t(plain.size()),
                          nonce, reinterpret_cast<const unsigned char *>(key.constData()));
    return version + QString::fromLatin1(sealed.toBase64());
}

std::optional<Secret> unprotect(const QString &stored, const QByteArray &key)
{
    requireSodium();
    requireKey(key);
    if (!isProtected(stored))
        return std::nullopt;
    const QByteArray sealed =
        QByteArray::fromBase64(stored.trimmed().mid(int(sizeof version) - 1).toLatin1());
    // Shorter data has no room for nonce and tag, and the size of plain would become negative.
    // Exactly that length is an encrypted empty text.
    if (sealed.size() < int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return std::nullopt;
    const auto *nonce = reinterpret_cast<const unsigned char *>(sealed.constData());
    QByteArray plain(sealed.size() - crypto_secretbox_NONCEBYTES - crypto_secretbox_MACBYTES,
                     Qt::Uninitialized);
    const bool opened =
        crypto_secretbox_open_easy(reinterpret_cast<unsigned char *>(plain.data()),
                                   nonce + crypto_secretbox_NONCEBYTES,
                                   size_t(sealed.size()) - crypto_secretbox_NONCEBYTES, nonce,
                                   reinterpret_cast<const unsigned char *>(key.constData())) == 0;
    std::optional<Secret> secret;
    if (opened)
        secret.emplace(QString::fromUtf8(plain));
    // Comes after Secret has made its own copy of the text, and runs whether or not the box
    // opened.
    sodium_memzero(plain.data(), size_t(plain.size()));
    return secret;
}

bool isProtected(const QString &stored)
{
    return stored.trimmed().startsWith(version);
}

int protectedWidth(int bytes)
{
    const int sealed = int(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) + bytes;
    // Base64 makes four characters of every three bytes begun. For 10 bytes of text, sealed is 24
    // + 16 + 10 = 50, which gives 17 groups or 68 characters, and 71 with the mark.
    return int(sizeof version) - 1 + (sealed + 2) / 3 * 4;
}

} // namespace jaje
