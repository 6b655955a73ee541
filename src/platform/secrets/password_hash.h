#pragma once

#include <QString>

namespace jaje {

// Characters that a column needs for a hash.
constexpr int passwordHashWidth = 128;

// Argon2id with a fresh salt, which the hash carries. Blanks around a password don't count.
QString hashPassword(const QString &password);
bool passwordMatches(const QString &password, const QString &hash);
bool isPasswordHash(const QString &stored);

} // namespace jaje
