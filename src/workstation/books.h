#pragma once

#include "platform/sql/connection.h"
#include "workstation/company_scope.h"
#include "workstation/settings.h"

#include <QObject>

#include <array>
#include <memory>

namespace jaje {

class ReadersBeside;

// The books as a rule sees them: the server's databases, the local tables of the start directory and the
// firm's scope, with one notice for every committed write. It knows no window, global or device, so that a
// job on a thread of its own can work on Books of its own.
class Books : public QObject, public CompanyScope
{
    Q_OBJECT

public:
    explicit Books(QString directory);
    ~Books() override;

    const QString p_dir; // the start directory

    // A file under the start directory, whatever its case and slashes.
    QString path(const QString &relativePath) const;

    // From now on the database is reached through this connection, whose committed writes are announced.
    void open(Database database, std::unique_ptr<Connection> connection);
    // The database is reached through the connection that this makes, once something first needs it.
    void openWhenUsed(Database database, std::function<std::unique_ptr<Connection>()> opening);
    Connection &connection(Database database);
    Connection &nhnd() { return connection(Database::Materials); }
    Connection &nhnd1() { return connection(Database::Sales); }
    Connection &nhnd2() { return connection(Database::Shipping); }
    // The connections are dropped; whatever reaches them afterwards fails.
    void close();
    // From now on every write throws this, on the server and in the local tables, those that keep print
    // settings aside.
    void refuseWrites(const Refusal &refusal);
    const std::optional<Refusal> &writeRefusal() const { return m_refusal; }

    // Makes Books of their own on the same databases and scope, for work on another thread; none where
    // these books know no way to. Call what it gives on that thread: a connection belongs to the thread
    // that opens it.
    virtual std::function<std::unique_ptr<Books>()> booksOpener() const { return {}; }
    // Readers on books of their own beside these, made when first needed and kept until these books are
    // opened anew or closed; none where these books know no way to open others.
    ReadersBeside *readersBeside();

    // Tells whoever shows the table that it has changed. Sent only for what has been committed.
    void announce(const QString &table) { emit booksChanged(table); }

signals:
    void booksChanged(const QString &table);

private:
    void keep(Database database, std::unique_ptr<Connection> connection);

    std::array<std::unique_ptr<Connection>, std::size(allDatabases)> m_connections;
    std::array<std::function<std::unique_ptr<Connection>()>, std::size(allDatabases)> m_openings;
    std::optional<Refusal> m_refusal;
    std::unique_ptr<ReadersBeside> m_readers;
};

} // namespace jaje
