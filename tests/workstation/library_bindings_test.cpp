/*
 * Binds a function of a shared library by name, calls it, and checks through the system's list of
 * mapped files when the library is loaded and when it is gone. Failed bindings must leave neither
 * a name nor a loaded library behind.
 */
#include "platform/values/failure.h"
#include "workstation/library_bindings.h"

#include <QFile>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

const QString library = ONE_FUNCTION_LIBRARY;

// Whether the program holds the library, as the system sees it.
bool isLoaded()
{
    QFile maps("/proc/self/maps");
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    return maps.readAll().contains(library.toUtf8());
}

TEST(LibraryBindings, AFunctionBoundByNameIsCalledAndItsLibraryGoesWithTheLastRelease)
{
    LibraryBindings bindings;
    // The cast alone states the signature; nothing checks it against the library, so it must match
    // the function's real type.
    const auto answer = reinterpret_cast<int (*)()>(bindings.bind(library, "answer"));
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer(), 42);
    EXPECT_THAT(bindings.bound(), ElementsAre("answer"));
    EXPECT_TRUE(isLoaded());

    // Releasing an unknown name does nothing and leaves the other bindings in place.
    bindings.release("never bound");
    EXPECT_TRUE(bindings.isBound("answer"));
    bindings.releaseAll();
    EXPECT_THAT(bindings.bound(), IsEmpty());
    EXPECT_FALSE(isLoaded());
    bindings.releaseAll(); // nothing left to release
}

TEST(LibraryBindings, AMissingLibraryOrFunctionIsAFailureThatBindsAndHoldsNothing)
{
    struct Case {
        QString library;
        QString function;
        Fault fault;
    };
    // In the first case the library exists but lacks the function, so it must be let go again. The
    // others name a file that is not there, the last by a bare name without a directory.
    for (const Case &missing : {Case{library, "question", Fault::UnknownName},
                                Case{library + ".absent", "answer", Fault::MissingFile},
                                Case{"one-function.so", "answer", Fault::MissingFile}}) {
        LibraryBindings bindings;
        try {
            bindings.bind(missing.library, missing.function);
            ADD_FAILURE() << missing.library.toStdString() << " " << missing.function.toStdString();
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.number(), int(missing.fault)) << failure.message().toStdString();
        }
        EXPECT_THAT(bindings.bound(), IsEmpty());
        // Asked while the bindings still exist, so the failed bind itself must have let the
        // library go, not the destructor.
        EXPECT_FALSE(isLoaded()) << missing.library.toStdString();
    }
}

} // namespace
} // namespace jaje
