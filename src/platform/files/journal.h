#pragma once

#include <QStringList>

#include <functional>

namespace jaje {

// Changes files of the books as one. What a change will replace is first copied into the journal's folder,
// which appears whole or not at all, so that a change that stops half way is undone: at once, or at the
// next start after a crash.
class Journal
{
public:
    // Copies the files under root that the change will write, and notes those that do not exist yet.
    Journal(QString folder, QString root, const QStringList &changing);

    // The change is complete: the folder stays, as the copy of what was before.
    void finish();
    // Puts back every file as it was, removes those that were new, and then the folder.
    void rollBack();

    // Rolls back the journals of files under root, kept in the parent under names that begin so, that
    // were never finished; returns their names.
    static QStringList rollBackUnfinished(const QString &parent, const QString &prefix, const QString &root);

    // Changes the files under root as one, with a journal in the folder that is cleared away once the change
    // is complete. What an earlier change there left unfinished is rolled back first.
    static void changeAsOne(const QString &folder, const QString &root, const QStringList &changing,
                            const std::function<void()> &change);
    // Rolls back a change as one that stopped half way, and clears away a finished one's journal.
    static void recover(const QString &folder, const QString &root);

    // Whether a file lies anywhere under the folder.
    static bool holdsFiles(const QString &folder);

private:
    Journal(QString folder, QString root) : m_folder(std::move(folder)), m_root(std::move(root)) {}

    QString m_folder;
    QString m_root;
};

} // namespace jaje
