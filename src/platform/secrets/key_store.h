#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// The system's store for secrets that must be read back.
namespace jaje::keystore {

// Nothing when there is no such secret, or no store.
std::optional<QString> read(const QString &key);
void write(const QString &key, const QString &secret);

} // namespace jaje::keystore

namespace jaje {

// A store of secrets, for which a test can stand in.
struct KeyStore {
    std::function<std::optional<QString>(const QString &key)> read = keystore::read;
    std::function<void(const QString &key, const QString &secret)> write = keystore::write;
};

// The key of a secret box kept under the entry: from the variable where it is set, else from the store,
// which gets a new one the first time. A Failure where the store can neither give nor keep one.
QByteArray boxKey(const KeyStore &store, const QString &entry, const char *variable);

} // namespace jaje
