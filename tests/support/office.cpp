/*
 * Builds a complete office for a test: a temporary start directory, its databases, an installation
 * in it and a logged-in workstation. The workstation's devices are recorders owned by the Office,
 * so a test reads there what the program said, printed or opened. Further workstations of the same
 * Office share these recorders and its clock.
 */
#include "support/office.h"

#include "platform/files/files.h"
#include "platform/sheet/libre_office.h"
#include "platform/ui/window.h"
#include "setup/installation.h"
#include "workstation/company_scope.h"
#include "workstation/data_access.h"
#include "workstation/start_tables.h"

#include <QStandardPaths>

namespace jaje {
namespace {

// Counts into the recorder that opened it, which must therefore outlive the workbook.
struct CountedWorkbook : OpenWorkbook {
    explicit CountedWorkbook(int &counter) : quits(counter) {}
    void quit() override { ++quits; }
    int &quits;
};

std::unique_ptr<Workstation> installAndStart(Office &office, int sampleSlips)
{
    install({.directory = office.directory(),
             .adminId = Office::adminId,
             .adminPassword = Office::adminPassword,
             .sqlPassword = qEnvironmentVariable("JAJE_SQL_PASSWORD"),
             .today = office.now.date(),
             .sampleSlips = sampleSlips,
             .etaxAgent = ETAX_STANDIN_LIBRARY});
    return office.startWorkstation();
}

} // namespace

Table tableOf(const std::vector<Field> &fields, const std::vector<Record> &rows)
{
    Table table(fields);
    for (const Record &row : rows)
        table.append(row);
    return table;
}

bool ScriptedMessages::ask(const Message &question, Answer)
{
    shown.push_back(question);
    // The question is recorded in either case. The preselected answer plays no part, and a queued
    // answer other than Yes gives false.
    if (answers.empty())
        return true;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer == Answer::Yes;
}

QStringList ScriptedMessages::take()
{
    QStringList texts;
    // The list is emptied as it is read, so the next call tells only newer messages.
    for (const Message &message : std::exchange(shown, {}))
        texts << message.text;
    return texts;
}

std::unique_ptr<OpenWorkbook> RecordedSpreadsheet::open(const QString &workbook)
{
    opened << workbook;
    return std::make_unique<CountedWorkbook>(quits);
}

void RecordedSpreadsheet::fill(const QString &workbook, const std::vector<CellValue> &cells)
{
    filled << workbook;
    fillWithLibreOffice(QStandardPaths::findExecutable("soffice"), workbook, cells);
}

// Members are made in the order of their declaration: the directory, the databases' settings in
// it, the clock and recorders, and only then the first workstation, which needs them all. They go
// in reverse, so the workstation ends before its databases are dropped and the directory is
// removed.
Office::Office(Engine engine, int sampleSlips, const QString &parent)
    : m_directory(parent.isEmpty() ? QTemporaryDir() : QTemporaryDir(parent + "/jaje-XXXXXX")),
      m_databases(engine, m_directory.path()), m_first(installAndStart(*this, sampleSlips)), ws(*m_first)
{
}

Devices Office::devices()
{
    // The clock is read at each call, so a test that changes `now` moves the time of running
    // workstations.
    return {[this] { return now; }, messages, printing, spreadsheet, [](const QString &) { return false; },
            closeAllWindows};
}

std::unique_ptr<Workstation> startWorkstation(const QString &directory, const Devices &devices)
{
    auto started = std::make_unique<Workstation>(directory, Settings::load(directory), devices);
    Com_Ini(*started);
    sql_연결(*started);
    db_open(*started);
    started->logIn(Office::adminId, "관리자", "A");
    return started;
}

void shareDataOn(Workstation &ws, char drive)
{
    // A record of 40 blanks with the drive letter at offset 36, its 37th character.
    QByteArray record(40, ' ');
    record[36] = drive;
    saveFile(ws.path("config.jaje"), record);
    Com_Ini(ws);
}

std::unique_ptr<Workstation> Office::startWorkstation()
{
    return jaje::startWorkstation(directory(), devices());
}

void Office::store(const QString &table, const std::vector<Record> &rows)
{
    // Only a table with the column 공장코드 gets the firm's codes; others take the row as it is.
    const bool isScoped = findColumn(connectionFor(ws, table).describe({table}), u"공장코드") != nullptr;
    const Record scope = isScoped ? 법인_replace(ws, {}) : Record();
    for (const Record &row : rows)
        insertRow(ws, table, scope.with(row));
}

} // namespace jaje
