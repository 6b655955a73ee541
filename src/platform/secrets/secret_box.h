#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace jaje {

// A password read back for the one call that needs it. It never turns into text by itself, so that it
// cannot slip into a message, a log or a global.
class Secret
{
public:
    Secret() = default;
    explicit Secret(QString text) : m_text(std::move(text)) {}
    Secret(const Secret &) = delete;
    Secret &operator=(const Secret &) = delete;
    Secret(Secret &&) = default;
    Secret &operator=(Secret &&) = default;

    const QString &reveal() const { return m_text; }
    bool isEmpty() const { return m_text.isEmpty(); }

private:
    QString m_text;
};

// Bytes of a key for protect().
constexpr int secretKeySize = 32;
QByteArray newSecretKey();

// The text encrypted and authenticated under the key, as printable text that says its own version.
QString protect(const QString &text, const QByteArray &key);
// Nothing when the stored text was not protected, was protected under another key, or was changed since.
std::optional<Secret> unprotect(const QString &stored, const QByteArray &key);
bool isProtected(const QString &stored);
// Characters that protect() makes of a text of so many UTF-8 bytes.
int protectedWidth(int bytes);

} // namespace jaje
