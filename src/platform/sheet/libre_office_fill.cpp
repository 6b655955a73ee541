/*
 * Fills a workbook by handing the work to a child Python process, which starts a LibreOffice of
 * its own and steers it over a named pipe. The cells travel as JSON on standard input, the
 * finished workbook comes back as a file in a temporary folder, and errors come back as text on
 * standard error. The user's workbook is overwritten only in the last step, after the child has
 * ended with status 0.
 */
#include "platform/files/files.h"
#include "platform/sheet/libre_office.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QUuid>

namespace jaje {
namespace {

// Loads the workbook hidden, fills the cells, recalculates and saves the result to another file in the
// Excel 97 format, which keeps formulas and formats. The cells come as JSON on standard input.
constexpr char filler[] = R"(
import datetime, json, re, subprocess, sys, time, uno
from com.sun.star.beans import PropertyValue
from com.sun.star.connection import NoConnectException

program, profile, connection, workbook, result = sys.argv[1:]
cells = json.load(sys.stdin)

def option(name, value):
    return PropertyValue(name, 0, value, 0)

def connect(office):
    local = uno.getComponentContext()
    resolver = local.ServiceManager.createInstance("com.sun.star.bridge.UnoUrlResolver")
    deadline = time.monotonic() + 90
    while time.monotonic() < deadline:
        try:
            remote = resolver.resolve("uno:" + connection + "StarOffice.ComponentContext")
            return remote.getByName("/singletons/com.sun.star.frame.theDesktop")
        except NoConnectException:
            if office.poll() is not None:
                sys.exit(f"LibreOffice ended with status {office.returncode}")
            time.sleep(0.1)
    sys.exit("LibreOffice does not answer")

nowhere = subprocess.DEVNULL
office = subprocess.Popen([program, "-env:UserInstallation=" + uno.systemPathToFileUrl(profile), "--headless",
                           "--invisible", "--nologo", "--norestore", "--nodefault", "--nolockcheck",
                           "--accept=" + connection], stdin=nowhere, stdout=nowhere, stderr=nowhere)
desktop = connect(office)
try:
    document = desktop.loadComponentFromURL(uno.systemPathToFileUrl(workbook), "_blank", 0,
                                            (option("Hidden", True), option("ReadOnly", True)))
    if document is None or not hasattr(document, "Sheets"):
        sys.exit("not a workbook: " + workbook)
    sheets = {name.lower(): name for name in document.Sheets.ElementNames}
    for cell in cells:
        sheet = sheets.get(cell["sheet"].lower())
        if sheet is None:
            sys.exit("no sheet " + cell["sheet"])
        if not re.fullmatch(r"[A-Za-z]{1,3}[0-9]{1,7}", cell["address"]):
            sys.exit("not a cell: " + cell["address"])
        target = document.Sheets.getByName(sheet).getCellRangeByName(cell["address"])
        if "number" in cell:
            target.setValue(float(cell["number"]))
        elif "date" in cell:
            target.setValue((datetime.date.fromisoformat(cell["date"]) - datetime.date(1899, 12, 30)).days)
        else:
            target.setString(cell["text"])
    document.calculateAll()
    document.storeToURL(uno.systemPathToFileUrl(result), (option("FilterName", "MS Excel 97"),))
    document.close(True)
finally:
    try:
        desktop.terminate()
    except Exception:
        pass
    office.wait(60)
)";

// Longer than the script's own waits together: up to 90 s to connect and 60 s for the office to
// end make 150 s, which leaves 30 s for loading, filling and saving.
constexpr int fillPatienceMs = 180'000;

// Each entry has a sheet, an address and exactly one of "number", "date" or "text"; the script
// tests for them in that order.
QByteArray asJson(const std::vector<CellValue> &cells)
{
    QJsonArray list;
    for (const CellValue &cell : cells) {
        QJsonObject entry{{"sheet", cell.sheet}, {"address", cell.address}};
        // A figure travels as a string of its digits, and the script turns it into a float. A date
        // travels as ISO text and becomes a count of days since 1899-12-30, so 2024-01-01 is
        // stored as 45292. A blank date has no ISO text to parse and goes as text instead.
        if (cell.value.kind() == Kind::Number)
            entry["number"] = cell.value.number().toString();
        else if (cell.value.kind() == Kind::Date && !cell.value.isBlank())
            entry["date"] = cell.value.date().toString(Qt::ISODate);
        else
            entry["text"] = cell.value.text();
        list.append(entry);
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

} // namespace

void fillWithLibreOffice(const QString &program, const QString &workbook, const std::vector<CellValue> &cells)
{
    const QString action = "채우기 " + workbook;
    if (!QFileInfo(workbook).isFile())
        throw Failure(Fault::MissingFile, "파일이 없습니다: " + workbook, action);
    // Holds both the throwaway profile and the result, and removes them when the function returns
    // or throws.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Failure(Fault::UnwritableFile, "임시 폴더를 만들 수 없습니다.", action);
    const QString result = scratch.filePath("filled.xls");
    QProcess filling;
    // The five arguments after the script must keep the order in which it unpacks sys.argv. The
    // random pipe name keeps two fills at the same time from reaching each other's office, and -I
    // keeps Python's environment variables and the user's own packages out.
    filling.start(pythonOf(program), {"-I", "-c", filler, program, scratch.filePath("profile"),
                                      "pipe,name=" + QUuid::createUuid().toString(QUuid::Id128) + ";urp;",
                                      QFileInfo(workbook).absoluteFilePath(), result});
    filling.write(asJson(cells));
    // The script reads its input to the end before it starts the office, so it would wait forever
    // if the channel stayed open.
    filling.closeWriteChannel();
    // False when the time runs out and also when Python could not be started.
    const bool isDone = filling.waitForFinished(fillPatienceMs);
    if (!isDone)
        filling.kill();
    // sys.exit with a message gives status 1 and writes the message to standard error, from where
    // it enters the failure's details.
    if (!isDone || filling.exitStatus() != QProcess::NormalExit || filling.exitCode() != 0)
        throw Failure(Fault::OutsideProgram, "엑셀 파일에 자료를 넣을 수 없습니다: " + workbook,
                      action + ": " + QString::fromUtf8(filling.readAllStandardError()).trimmed());
    saveFile(workbook, readFile(result));
}

} // namespace jaje
