#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

namespace jaje {

// A place in the source. As a default argument, Place::here() is the caller's.
// (std::source_location would do, but Debian 12's clang-tidy cannot read it.)
struct Place {
    const char *routine;
    const char *file;
    int line;

    static Place here(const char *routine = __builtin_FUNCTION(), const char *file = __builtin_FILE(),
                      int line = __builtin_LINE())
    {
        return {routine, file, line};
    }
};

// The error numbers that users read out to support: never renumber them.
enum class Fault {
    MissingFile = 1,
    UnreadableFile = 2,
    UnwritableFile = 3,
    DamagedFile = 4,
    LockedFile = 5,
    Overflow = 10,
    UnknownName = 11,
    WrongType = 12,
    Database = 20,
    OutsideProgram = 30,
    Printing = 31,
    Internal = 99,
};

// Something went wrong that the user could not have avoided.
class Failure : public std::exception
{
public:
    Failure(Fault fault, QString message, QString statement, Place place = Place::here());

    int number() const { return static_cast<int>(m_fault); }
    const QString &message() const { return m_message; }
    // What was being done: an SQL statement, a file operation, a calculation.
    const QString &statement() const { return m_statement; }
    const Place &place() const { return m_place; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    Fault m_fault;
    QString m_message;
    QString m_statement;
    Place m_place;
    QByteArray m_what;
};

// What the user asked for is declined, and the message says why.
class Refusal : public std::exception
{
public:
    explicit Refusal(QString message, QString title = {});

    const QString &message() const { return m_message; }
    const QString &title() const { return m_title; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    QString m_message;
    QString m_title;
    QByteArray m_what;
};

// What every store says of a value that it cannot hold whole.
Refusal textTooLong(const QString &text, int width, bool countsBytes);
Refusal figureTooLarge(const QString &figure, int wholeDigits);

} // namespace jaje
