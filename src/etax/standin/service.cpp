#include "etax/standin/service.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <sodium.h>

#include <atomic>

namespace jaje::standin {
namespace {

using namespace Qt::StringLiterals;

// Run at every opening, so an existing file keeps its tables as they are. A column added here does
// not reach a file made before.
const char *const tables[] = {
    "CREATE TABLE IF NOT EXISTS account (channel TEXT, supplier TEXT, user TEXT, hash TEXT, "
    "PRIMARY KEY (channel, supplier, user))",
    "CREATE TABLE IF NOT EXISTS certificate (supplier TEXT PRIMARY KEY)",
    "CREATE TABLE IF NOT EXISTS invoice (id INTEGER PRIMARY KEY, serial TEXT, supplier TEXT, recipient TEXT, "
    "email TEXT, state TEXT, state_date TEXT, state_message TEXT, issue_id TEXT, read_date TEXT, "
    "email_error TEXT, nts_state TEXT, nts_message TEXT, nts_send_date TEXT, nts_return_date TEXT, "
    "nts_code TEXT, nts_close_date TEXT, nts_update TEXT, xml TEXT, attachment TEXT)",
    "CREATE TABLE IF NOT EXISTS mail (id INTEGER PRIMARY KEY, serial TEXT, supplier TEXT, recipient TEXT, "
    "address TEXT, sent TEXT)",
    "CREATE TABLE IF NOT EXISTS call (id INTEGER PRIMARY KEY, name TEXT)"};

// invoiceOf reads these by position: the id and then 19 texts. A column added or moved here has to
// be added or moved there too.
const QString invoiceColumns = "id, serial, supplier, recipient, email, state, state_date, state_message, "
                               "issue_id, read_date, email_error, nts_state, nts_message, nts_send_date, "
                               "nts_return_date, nts_code, nts_close_date, nts_update, xml, attachment";

QString moment(const QDateTime &now)
{
    return now.toString("yyyy-MM-dd HH:mm:ss");
}

Invoice invoiceOf(const QSqlQuery &row)
{
    int at = 0;
    // Each call moves on one column. A column that is still NULL, such as read_date before an
    // answer, becomes an empty text.
    const auto next = [&] { return row.value(at++).toString(); };
    Invoice invoice;
    invoice.id = row.value(at++).toLongLong();
    for (QString *field :
         {&invoice.serial, &invoice.supplier, &invoice.recipient, &invoice.email, &invoice.state,
          &invoice.stateDate, &invoice.stateMessage, &invoice.issueId, &invoice.readDate, &invoice.emailError,
          &invoice.ntsState, &invoice.ntsMessage, &invoice.ntsSendDate, &invoice.ntsReturnDate,
          &invoice.ntsCode, &invoice.ntsCloseDate, &invoice.ntsUpdate, &invoice.xml, &invoice.attachment})
        *field = next();
    return invoice;
}

// The statement with its values bound, run at once.
QSqlQuery run(const QString &connection, const QString &statement, const QVariantList &values = {})
{
    // The false keeps the lookup from opening a closed connection by itself.
    QSqlQuery query(QSqlDatabase::database(connection, false));
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (!query.exec())
        throw Refused("전자계산서 서비스 파일을 읽을 수 없습니다: " + query.lastError().text());
    return query;
}

} // namespace

QString serviceFile(const QString &startDirectory)
{
    return QDir(startDirectory).filePath("db/etax-service.sqlite");
}

bool isLive(const QString &state)
{
    // The states in which an invoice holds its serial. S and E are left out, so after them
    // SmSendTax accepts the serial again.
    return state == "G" || state == "K" || state == "O" || state == "T";
}

Service::Service(const QString &file)
{
    // Qt keeps connections by name for the whole process, and adding a name again replaces the
    // connection that had it. The running number gives each Service its own, also across threads.
    static std::atomic<int> count = 0;
    m_connection = "etax-service-" + QString::number(++count);
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", m_connection);
    database.setDatabaseName(file);
    // Waits up to 10,000 ms for another process's lock before a statement fails. The option has to
    // be set before the connection is opened.
    database.setConnectOptions("QSQLITE_BUSY_TIMEOUT=10000");
    if (!database.open())
        throw Refused("전자계산서 서비스 파일을 열 수 없습니다: " + file + " (" +
                      database.lastError().text() + ")");
    for (const char *table : tables)
        run(m_connection, table);
}

Service::~Service()
{
    // Qt wants no handle or query left on a connection when it is removed. The handle here is a
    // temporary that is gone by the next line.
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
}

void Service::addAccount(const QString &channel, const QString &supplier, const QString &user,
                         const QString &password)
{
    if (sodium_init() < 0)
        throw Refused("암호를 다룰 수 없습니다.");
    const QByteArray secret = password.toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    // 19 << 20 is 19,922,944 bytes, or 19 MiB, used in two passes. The resulting text carries its
    // salt and both settings, so admits needs nothing else to check a password, and accounts
    // hashed with other settings still work.
    constexpr size_t memory = size_t(19) << 20;
    if (crypto_pwhash_str(hash, secret.constData(), size_t(secret.size()), 2, memory) != 0)
        throw Refused("암호를 다룰 수 없습니다.");
    // Adding an account again replaces its password; without the delete the primary key would
    // refuse the second row. The hash is made first, so a failure there leaves the old account in
    // place.
    run(m_connection, "DELETE FROM account WHERE channel = ? AND supplier = ? AND user = ?",
        {channel, supplier, user});
    run(m_connection, "INSERT INTO account VALUES (?, ?, ?, ?)", {channel, supplier, user, QString(hash)});
}

bool Service::admits(const QString &channel, const QString &supplier, const QString &user,
                     const QString &password)
{
    QSqlQuery account =
        run(m_connection, "SELECT hash FROM account WHERE channel = ? AND supplier = ? AND user = ?",
            {channel, supplier, user});
    // An account that does not exist gets the same answer as a wrong password.
    if (!account.next() || sodium_init() < 0)
        return false;
    const QByteArray hash = account.value(0).toString().toLatin1();
    const QByteArray secret = password.toUtf8();
    return crypto_pwhash_str_verify(hash.constData(), secret.constData(), size_t(secret.size())) == 0;
}

bool Service::knowsChannel(const QString &channel)
{
    QSqlQuery known = run(m_connection, "SELECT 1 FROM account WHERE channel = ?", {channel});
    return known.next();
}

void Service::addCertificate(const QString &supplier)
{
    // Adding the same certificate twice changes nothing.
    run(m_connection, "INSERT OR IGNORE INTO certificate VALUES (?)", {supplier});
}

bool Service::hasCertificate(const QString &supplier)
{
    QSqlQuery known = run(m_connection, "SELECT 1 FROM certificate WHERE supplier = ?", {supplier});
    return known.next();
}

std::optional<Invoice> Service::latest(const QString &serial, const QString &supplier,
                                       const QString &recipient)
{
    // The highest id is the newest invoice. An empty recipient matches every recipient; the value
    // is bound twice, once for each of its placeholders.
    QSqlQuery found = run(m_connection,
                          "SELECT " + invoiceColumns +
                              " FROM invoice WHERE serial = ? AND supplier = ? AND (? = '' OR recipient = ?) "
                              "ORDER BY id DESC LIMIT 1",
                          // Bound as a text: a null one would be NULL, which equals nothing.
                          {serial, supplier, QString(u""_s + recipient), QString(u""_s + recipient)});
    if (!found.next())
        return std::nullopt;
    return invoiceOf(found);
}

void Service::exclusively(const std::function<void()> &steps)
{
    // IMMEDIATE takes the write lock at the start. A second workstation waits here and sees the
    // first one's invoices when it checks; with a plain BEGIN both could check before either had
    // written. The steps must use this same Service, whose connection holds the transaction.
    run(m_connection, "BEGIN IMMEDIATE");
    try {
        steps();
    } catch (...) {
        // Run directly and not through run, which could throw and hide the error that is being
        // passed on.
        QSqlQuery(QSqlDatabase::database(m_connection, false)).exec("ROLLBACK");
        throw;
    }
    run(m_connection, "COMMIT");
}

QString Service::issue(Invoice invoice, const QDateTime &now)
{
    run(m_connection,
        "INSERT INTO invoice (serial, supplier, recipient, email, state, state_date, state_message, xml, "
        "attachment) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {invoice.serial, invoice.supplier, invoice.recipient, invoice.email, invoice.state, moment(now),
         invoice.stateMessage, invoice.xml, invoice.attachment});
    // Only an invoice waiting for approval gets an approval number; one stored with E returns an
    // empty text.
    if (invoice.state != "G")
        return {};
    // The highest id is this invoice as long as nobody writes in between, which SmSendTax ensures
    // by issuing inside exclusively.
    QSqlQuery last = run(m_connection, "SELECT max(id) FROM invoice");
    last.next();
    constexpr int runningDigits = 16;
    // Eight digits of the day and the id filled up to sixteen make 24: id 42 ends in
    // 0000000000000042.
    const QString issueId =
        now.toString("yyyyMMdd") + last.value(0).toString().rightJustified(runningDigits, u'0');
    run(m_connection, "UPDATE invoice SET issue_id = ? WHERE id = ?", {issueId, last.value(0)});
    return issueId;
}

void Service::changeState(qint64 id, const QString &state, const QString &message, const QDateTime &now)
{
    // Any state may be set from any other; whether the change is allowed is for the caller to
    // test.
    run(m_connection, "UPDATE invoice SET state = ?, state_message = ?, state_date = ? WHERE id = ?",
        {state, message, moment(now), id});
}

void Service::mail(const Invoice &invoice, const QString &address, const QDateTime &now)
{
    // A mail is just a row here, with the address it was meant for; mails() lists them in this
    // order.
    run(m_connection, "INSERT INTO mail (serial, supplier, recipient, address, sent) VALUES (?, ?, ?, ?, ?)",
        {invoice.serial, invoice.supplier, invoice.recipient, address, moment(now)});
}

QStringList Service::mails()
{
    QStringList sent;
    QSqlQuery all = run(m_connection, "SELECT serial, recipient, address FROM mail ORDER BY id");
    while (all.next())
        sent << all.value(0).toString() + u'|' + all.value(1).toString() + u'|' + all.value(2).toString();
    return sent;
}

void Service::moveOn(const QString &serial, const QString &supplier, const QString &step,
                     const QDateTime &now)
{
    const std::optional<Invoice> invoice = latest(serial, supplier);
    if (!invoice || !isLive(invoice->state))
        throw Refused("발행된 계산서가 없습니다: " + serial);
    if (step == "approve" || step == "return") {
        // An invoice can be approved or returned once: afterwards it is K or O, and a second try
        // is refused with that state in the text.
        if (invoice->state != "G")
            throw Refused("승인을 기다리는 계산서가 아닙니다: " + serial + " (" + invoice->state + ")");
        const bool approves = step == "approve";
        changeState(invoice->id, approves ? "K" : "O", approves ? "공급받는자 승인" : "공급받는자 반송", now);
        // The recipient's answer also counts as having read the invoice.
        run(m_connection, "UPDATE invoice SET read_date = ? WHERE id = ?", {moment(now), invoice->id});
    } else if (step == "file") {
        // Any live invoice can be filed, approved or not, and its own state stays as it is. Filing
        // again overwrites the times.
        run(m_connection,
            "UPDATE invoice SET nts_state = '3', nts_message = '국세청 전송 성공', nts_send_date = ?, "
            "nts_return_date = ?, nts_code = '01', nts_update = ? WHERE id = ?",
            {moment(now), moment(now), now.toString("yyyyMMdd"), invoice->id});
    } else {
        throw Refused("모르는 단계입니다: " + step);
    }
}

void Service::recordCall(const QString &function)
{
    run(m_connection, "INSERT INTO call (name) VALUES (?)", {function});
}

QStringList Service::calls()
{
    QStringList names;
    // Ordered by id, so the names come back in the order of the calls, refused ones included.
    QSqlQuery all = run(m_connection, "SELECT name FROM call ORDER BY id");
    while (all.next())
        names << all.value(0).toString();
    return names;
}

} // namespace jaje::standin
