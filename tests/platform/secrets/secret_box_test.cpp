/*
 * Checks that a text protected under a key comes back only under that key and unaltered, and that
 * boxKey() takes its key from the environment variable first and from the store otherwise.
 */
#include "platform/secrets/key_store.h"
#include "platform/secrets/secret_box.h"
#include "platform/values/failure.h"

#include <gmock/gmock.h>

namespace jaje {
namespace {

TEST(SecretBox, GivesBackWhatItProtectedOnlyUnderTheSameKeyAndUnchanged)
{
    const QByteArray key = newSecretKey();
    const QString text = "공유 암호 7!";
    const QString kept = protect(text, key);
    EXPECT_TRUE(isProtected(kept));
    EXPECT_FALSE(kept.contains("7!"));
    EXPECT_NE(protect(text, key), kept) << "each time under a fresh nonce";
    EXPECT_LE(kept.size(), protectedWidth(int(text.toUtf8().size())));

    ASSERT_TRUE(unprotect(kept, key));
    EXPECT_EQ(unprotect(kept, key)->reveal(), text);
    EXPECT_FALSE(unprotect(kept, newSecretKey()));
    // Index 10 lies behind the "v1:" prefix, in the protected part. Choosing between A and B makes
    // sure that the character really changes.
    QString changed = kept;
    changed[10] = changed[10] == u'A' ? u'B' : u'A';
    EXPECT_FALSE(unprotect(changed, key));
    EXPECT_FALSE(unprotect("readable", key));
    // The prefix with nothing behind it is refused as well.
    EXPECT_FALSE(unprotect("v1:", key));
}

TEST(SecretBox, TheKeyComesFromTheVariableElseTheStoreWhichGetsOneTheFirstTime)
{
    // The store is a map in memory, and counting the writes shows that the second call reads the
    // key back instead of making another.
    std::map<QString, QString> stored;
    int writes = 0;
    const KeyStore store{[&](const QString &entry) {
                             return stored.contains(entry) ? std::optional(stored[entry]) : std::nullopt;
                         },
                         [&](const QString &entry, const QString &key) {
                             ++writes;
                             stored[entry] = key;
                         }};
    const QByteArray first = boxKey(store, "drives", "JAJE_TEST_BOX_KEY");
    EXPECT_EQ(first.size(), secretKeySize);
    EXPECT_EQ(boxKey(store, "drives", "JAJE_TEST_BOX_KEY"), first);
    EXPECT_EQ(writes, 1);

    const QByteArray own = newSecretKey();
    qputenv("JAJE_TEST_BOX_KEY", own.toBase64());
    EXPECT_EQ(boxKey(store, "drives", "JAJE_TEST_BOX_KEY"), own);
    // A malformed variable is an error even though the store holds a usable key; there is no
    // silent fall back.
    qputenv("JAJE_TEST_BOX_KEY", "short");
    EXPECT_THROW(boxKey(store, "drives", "JAJE_TEST_BOX_KEY"), Failure);
    // The variable must be gone for the last case to reach the store at all.
    qunsetenv("JAJE_TEST_BOX_KEY");

    // This store has no key and cannot keep one, so boxKey() fails rather than return a key that
    // would be lost.
    const KeyStore none{
        [](const QString &) { return std::nullopt; },
        [](const QString &, const QString &) { throw Failure(Fault::OutsideProgram, "no store", "write"); }};
    EXPECT_THROW(boxKey(none, "drives", "JAJE_TEST_BOX_KEY"), Failure);
}

} // namespace
} // namespace jaje
