#pragma once

#include <QString>

#include <optional>

// The system's store for secrets that must be read back.
namespace jaje::keystore {

// Nothing when there is no such secret, or no store.
std::optional<QString> read(const QString &key);
void write(const QString &key, const QString &secret);

} // namespace jaje::keystore
