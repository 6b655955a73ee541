/*
 * Reads a secret line and draws a progress bar for a console. Prompt and bar go to standard error,
 * and each is left out where its stream is no terminal, so piped input works without a prompt.
 */
#include "setup/terminal.h"

#include <iostream>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace jaje {
namespace {

constexpr int input = 0;
constexpr int errors = 2;

void setEcho(bool on)
{
#ifdef Q_OS_WIN
    DWORD mode = 0;
    GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode);
    SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), on ? mode | ENABLE_ECHO_INPUT : mode & ~ENABLE_ECHO_INPUT);
#else
    termios modes{};
    tcgetattr(input, &modes);
    modes.c_lflag = on ? modes.c_lflag | ECHO : modes.c_lflag & ~ECHO;
    tcsetattr(input, TCSANOW, &modes);
#endif
}

} // namespace

QString readSecret(const char *prompt)
{
    const bool isTerminal = isatty(input) != 0;
    if (isTerminal) {
        setEcho(false);
        std::cerr << prompt;
    }
    std::string line;
    std::getline(std::cin, line);
    if (isTerminal) {
        setEcho(true);
        std::cerr << '\n';
    }
    // Piped text with Windows line ends leaves a carriage return, which is no part of the secret.
    return QString::fromLocal8Bit(line.c_str()).remove(u'\r');
}

void showProgress(int done, int total)
{
    if (isatty(errors) == 0 || total <= 0)
        return;
    constexpr int width = 40;
    // Widened to 64 bits before multiplying, so that large counts do not overflow: 3 of 12 fills
    // 10 of the 40 places.
    const auto filled = size_t(qint64(width) * done / total);
    std::cerr << "\r[" << std::string(filled, '#') << std::string(width - filled, ' ') << "] " << done
              << " / " << total << (done == total ? "\n" : "");
}

} // namespace jaje
