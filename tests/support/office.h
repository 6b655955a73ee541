#pragma once

#include "platform/print/printing.h"
#include "platform/sheet/spreadsheet_program.h"
#include "support/databases.h"
#include "support/printers.h"
#include "workstation/workstation.h"

#include <QTemporaryDir>

#include <deque>

namespace jaje {

// Records what the program says, and answers its questions: from the queue, then Yes.
struct ScriptedMessages : Messages {
    void show(const Message &message) override { shown.push_back(message); }
    bool ask(const Message &question, Answer preselected) override;
    void notice(const QString &text, Wait) override { shown.push_back({text}); }
    // The texts since the last call.
    QStringList take();

    std::vector<Message> shown;
    std::deque<Answer> answers;
};

// A workstation with two printers, the first the default. Like the system's, it refuses a printer that is
// not installed.
struct RecordedPrinting : Printing {
    QStringList printers() override { return installed; }
    void print(const PrintJob &job) override
    {
        requireInstalled(job.paper.printer);
        printed.push_back(job);
    }
    void preview(const PrintJob &job, QWidget *) override
    {
        requireInstalled(job.paper.printer);
        previewed.push_back(job);
    }
    void editLayout(const PrintJob &job, QWidget *) override { edited.push_back(job); }
    void setUpPrinter(const QString &printer, QWidget *) override
    {
        requireInstalled(printer);
        setUp << printer;
    }
    void pageSetup(QWidget *) override { ++pageSetups; }

    void requireInstalled(const QString &printer) const
    {
        if (!printer.isEmpty() && !installed.contains(printer))
            throw unknownPrinter(printer);
    }

    QStringList installed{"LQ-1550", "사무실 잉크젯"};
    std::vector<PrintJob> printed;
    std::vector<PrintJob> previewed;
    std::vector<PrintJob> edited;
    QStringList setUp;
    int pageSetups = 0;
};

struct RecordedSpreadsheet : SpreadsheetProgram {
    std::unique_ptr<OpenWorkbook> open(const QString &workbook) override;
    // Fills it for real, through LibreOffice.
    void fill(const QString &workbook, const std::vector<CellValue> &cells) override;

    QStringList opened;
    QStringList filled;
    int quits = 0;
};

// A table of these columns holding the rows.
Table tableOf(const std::vector<Field> &fields, const std::vector<Record> &rows);

// A running copy on the start directory, with the administrator logged in.
std::unique_ptr<Workstation> startWorkstation(const QString &directory, const Devices &devices);

// Names the drive in config.jaje as the shared-data drive, and reads it again as the start does.
void shareDataOn(Workstation &ws, char drive);

// A start directory as jaje-setup leaves it, on real databases, with the administrator logged in.
class Office
{
    QTemporaryDir m_directory;
    ThrowAwayDatabases m_databases;

public:
    static constexpr const char *adminId = "admin";
    static constexpr const char *adminPassword = "q7!Zx;}'k";

    // The start directory is made in `parent`, or in the temporary folder.
    explicit Office(Engine engine = Engine::Sqlite, int sampleSlips = -1, const QString &parent = {});

    QString directory() const { return m_directory.path(); }
    Devices devices();
    // A further running copy on the same books.
    std::unique_ptr<Workstation> startWorkstation();
    // Inserts into the table's own database, with the firm's codes where the table has them and the row not.
    void store(const QString &table, const std::vector<Record> &rows);

    QDateTime now{QDate(2026, 3, 16), QTime(9, 30)}; // a Monday
    ScriptedMessages messages;
    RecordedPrinting printing;
    RecordedSpreadsheet spreadsheet;

private:
    std::unique_ptr<Workstation> m_first;

public:
    Workstation &ws;
};

// A fixture of TEST_Ps that run on each engine: an office on it, and its first workstation.
class OfficeOnEngine : public testing::TestWithParam<Engine>
{
protected:
    Office office{GetParam()};
    Workstation &ws = office.ws;
};

} // namespace jaje
