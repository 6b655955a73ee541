/*
 * Turns a thrown exception into a message box. report() sorts it by type: some kinds are only
 * shown, while the rest go through show() to err_chk(), which asks whether to go on and ends the
 * program on No.
 */
#include "workstation/error_handler.h"

#include "workstation/workstation.h"

#include <QFileInfo>

namespace jaje {
namespace {

void show(Workstation &ws, const Failure &failure)
{
    const Place &place = failure.place();
    err_chk(ws, failure.number(), failure.message(), failure.statement(),
            QString("%1 (%2)").arg(place.routine, QFileInfo(place.file).fileName()), place.line);
}

} // namespace

void err_chk(Workstation &ws, int err_proc, const QString &err_msg, const QString &err_line,
             const QString &err_prg, int err_no)
{
    const QStringList lines{"이 상  번 호: " + QString::number(err_proc),
                            "이 상  내 용: " + err_msg,
                            "발 생  라 인: " + err_line.trimmed(),
                            "행   번   호: " + QString::number(err_no),
                            "프로그램이름: " + err_prg,
                            "",
                            "계속 하시겠습니까?"};
    if (!ws.messages.ask({lines.join(u'\r'), "에러 발생", Sign::Exclamation}))
        ws.end();
}

// Rethrows the exception so that the catch clauses can sort it, the special kinds before the
// general ones. thrown must not be null. What is not derived from a type caught here passes on to
// the caller.
void report(Workstation &ws, const std::exception_ptr &thrown, const QString &driverErrorTitle)
{
    try {
        std::rethrow_exception(thrown);
    } catch (const Refusal &refusal) {
        ws.messages.show({refusal.message(), refusal.title()});
    } catch (const SqlFailure &failure) {
        // With a title the driver's error record is shown and the program goes on; without one the
        // user is asked.
        if (driverErrorTitle.isEmpty())
            show(ws, failure);
        else
            ws.messages.show({failure.errorRecord().join(u'\n') + u'\n', driverErrorTitle});
    } catch (const Failure &failure) {
        show(ws, failure);
    } catch (const std::exception &error) {
        // Wrapped as an internal Failure, so that it gets the same box as the others.
        show(ws, Failure(Fault::Internal, "예상하지 못한 오류입니다.", error.what()));
    }
}

} // namespace jaje
