/*
 * Sets up the application, reads the settings and builds the Workstation, which is given its
 * clock, message boxes, printing, spreadsheet and file dialog from here; runJaje() then does the
 * rest and supplies the exit code. A failure to load the settings ends the process before any
 * workstation exists.
 */
#include "platform/print/system_printing.h"
#include "platform/sheet/outside_spreadsheet.h"
#include "platform/table/allocation.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/theme.h"
#include "platform/ui/window.h"
#include "startup/start_up.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QProcess>

using namespace jaje;

int main(int argc, char **argv)
{
    returnLargeBlocksToTheSystem();
    const QApplication application(argc, argv);
    // Otherwise closing the last visible window would end the application, even when another
    // window is still to open.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setWindowIcon(theme::icon("jaje"));
    theme::apply();

    const QString directory = QDir::currentPath();
    MessageBoxes messages;
    // Declared outside the try block because the code after it needs the loaded values.
    Settings settings;
    try {
        settings = Settings::load(directory);
    } catch (const Failure &failure) { // the defaults might be other books than the firm's
        messages.show({failure.message() + u'\n' + failure.statement(), "에러 발생", Sign::Stop});
        return EXIT_FAILURE;
    }

    // Both objects are built before ws, so they are destroyed after it.
    SystemPrinting printing(messages);
    OutsideSpreadsheet spreadsheet(settings.spreadsheetProgram);
    const auto launch = [](const QString &program) { return QProcess::startDetached(program, {}); };
    const auto chooseFile = [](const FileChoice &choice) {
        QFileDialog dialog(nullptr, choice.prompt, choice.folder, choice.pattern);
        dialog.setOption(QFileDialog::DontUseNativeDialog); // the only one whose open button takes a caption
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, choice.openCaption);
        // A cancelled dialog gives an empty path.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    Workstation ws(directory, settings,
                   {[] { return QDateTime::currentDateTime(); }, messages, printing, spreadsheet, launch,
                    closeAllWindows, runProgram, chooseFile});
    return runJaje(ws);
}
