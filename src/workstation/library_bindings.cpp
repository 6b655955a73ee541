/*
 * Keeps two maps in step: the loaded libraries by path, and the bound functions by name, each with
 * the path it came from. A bind loads the library if needed and resolves the function before it
 * touches m_bound; a release drops the record and then unloads the library once no other record
 * names its path. No separate count of uses is kept, since m_bound itself answers that.
 */
#include "workstation/library_bindings.h"

#include "platform/values/failure.h"

#include <QDir>
#include <QLibrary>

namespace jaje {

LibraryBindings::LibraryBindings() = default;

LibraryBindings::~LibraryBindings()
{
    releaseAll();
}

QFunctionPointer LibraryBindings::bind(const QString &library, const QString &function)
{
    // A relative name would be looked for on the search path, where anyone may have put a library of it.
    if (!QDir::isAbsolutePath(library))
        throw Failure(Fault::MissingFile, "라이브러리의 경로가 절대경로가 아닙니다: " + library,
                      "load " + library);
    std::unique_ptr<QLibrary> &loaded = m_libraries[library];
    if (!loaded) {
        loaded = std::make_unique<QLibrary>(library);
        if (!loaded->load()) {
            // Read first, since erasing the entry destroys the QLibrary that holds the reason.
            const QString reason = loaded->errorString();
            m_libraries.erase(library);
            throw Failure(Fault::MissingFile, "라이브러리를 읽을 수 없습니다: " + reason, "load " + library);
        }
    }
    const QFunctionPointer found = loaded->resolve(function.toLatin1().constData());
    if (found == nullptr) {
        // A library loaded just for this call has no binding yet and goes again; one that serves
        // other names stays.
        unloadUnlessUsed(library);
        throw Failure(Fault::UnknownName, "라이브러리에 함수가 없습니다: " + function, "resolve " + function);
    }
    release(function);
    m_bound[function] = {library, found};
    return found;
}

QStringList LibraryBindings::bound() const
{
    QStringList names;
    for (const auto &[name, binding] : m_bound)
        names << name;
    return names;
}

void LibraryBindings::release(const QString &function)
{
    const auto binding = m_bound.find(function);
    if (binding == m_bound.end())
        return;
    // Copied because the erase destroys the binding that it belongs to.
    const QString library = binding->second.library;
    m_bound.erase(binding);
    unloadUnlessUsed(library);
}

void LibraryBindings::unloadUnlessUsed(const QString &library)
{
    if (std::ranges::any_of(m_bound, [&](const auto &entry) { return entry.second.library == library; }))
        return;
    m_libraries[library]->unload();
    m_libraries.erase(library);
}

void LibraryBindings::releaseAll()
{
    while (!m_bound.empty())
        release(m_bound.begin()->first);
}

} // namespace jaje
