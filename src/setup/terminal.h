#pragma once

#include <QString>

namespace jaje {

// One line of standard input; a terminal is prompted and does not echo it.
QString readSecret(const char *prompt);
// Draws a bar on a terminal, and nothing elsewhere.
void showProgress(int done, int total);

} // namespace jaje
