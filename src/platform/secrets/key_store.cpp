/*
 * Turns QtKeychain's asynchronous jobs into plain calls by waiting in a local event loop. On top
 * of them boxKey finds or makes a key, reaching the store only through the two functions of a
 * KeyStore.
 */
#include "platform/secrets/key_store.h"

#include "platform/secrets/secret_box.h"
#include "platform/values/failure.h"

#include <QEventLoop>

#include <qt6keychain/keychain.h>

namespace jaje::keystore {
namespace {

constexpr char service[] = "jaje";

bool run(QKeychain::Job &job, const QString &key)
{
    job.setKey(key);
    // The callers keep their jobs on the stack, and a job that deleted itself would free memory it
    // doesn't own.
    job.setAutoDelete(false);
    job.setInsecureFallback(false); // it would write the secret into a plain file
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    // Other events are handled during the wait, so timers and user input may run code before this
    // returns.
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

std::optional<QString> read(const QString &key)
{
    QKeychain::ReadPasswordJob job(service);
    return run(job, key) ? std::optional(job.textData()) : std::nullopt;
}

void write(const QString &key, const QString &secret)
{
    QKeychain::WritePasswordJob job(service);
    job.setTextData(secret);
    if (!run(job, key))
        throw Failure(Fault::OutsideProgram, "암호 보관함에 저장할 수 없습니다: " + job.errorString(),
                      "암호 보관 " + key);
}

} // namespace jaje::keystore

namespace jaje {

QByteArray boxKey(const KeyStore &store, const QString &entry, const char *variable)
{
    const auto decoded = [&](const QString &text, const QString &where) {
        const QByteArray key = QByteArray::fromBase64(text.trimmed().toLatin1());
        // fromBase64 skips characters it doesn't know instead of failing, so the length is what
        // shows a damaged key.
        if (key.size() != secretKeySize)
            throw Failure(Fault::DamagedFile, "암호 키가 잘못되었습니다: " + where, "암호 키 " + entry);
        return key;
    };
    // A variable that is set but empty still counts: it decodes to no bytes and throws instead of
    // falling back to the store.
    if (qEnvironmentVariableIsSet(variable))
        return decoded(qEnvironmentVariable(variable), variable);
    if (const std::optional<QString> kept = store.read(entry))
        return decoded(*kept, entry);
    const QByteArray key = newSecretKey();
    // Stored before it is returned: if this throws, nobody has encrypted anything under a key that
    // is then lost.
    store.write(entry, QString::fromLatin1(key.toBase64()));
    return key;
}

} // namespace jaje
