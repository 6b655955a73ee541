#pragma once

#include <QFunctionPointer>
#include <QStringList>

#include <map>
#include <memory>

class QLibrary;

namespace jaje {

// Functions of outside libraries that a screen binds by name while it needs them. A library is loaded by its
// first binding and let go with its last release, so that nothing of it stays in the program after that.
class LibraryBindings
{
public:
    LibraryBindings();
    ~LibraryBindings();
    LibraryBindings(const LibraryBindings &) = delete;
    LibraryBindings &operator=(const LibraryBindings &) = delete;

    // The function of the library at this absolute path; a Failure when either is missing.
    QFunctionPointer bind(const QString &library, const QString &function);
    bool isBound(const QString &function) const { return m_bound.contains(function); }
    QStringList bound() const;
    // A name that is not bound is passed over.
    void release(const QString &function);
    void releaseAll();

private:
    struct Binding {
        QString library;
        QFunctionPointer function;
    };

    void unloadUnlessUsed(const QString &library);

    std::map<QString, std::unique_ptr<QLibrary>> m_libraries;
    std::map<QString, Binding> m_bound;
};

} // namespace jaje
