#pragma once

#include <QString>

#include <exception>

namespace jaje {

class Workstation;

// Shows the error and asks whether to go on; No ends the program.
void err_chk(Workstation &ws, int err_proc, const QString &err_msg, const QString &err_line,
             const QString &err_prg, int err_no);

// Picks the box for whatever was thrown; see Workstation::attempt().
void report(Workstation &ws, const std::exception_ptr &thrown, const QString &driverErrorTitle);

} // namespace jaje
