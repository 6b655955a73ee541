#pragma once

#include "platform/values/failure.h"

#include <QStringList>

#include <optional>

namespace jaje::printout {

// Where something stands in a layout file.
struct Origin {
    QString file;
    int line = 0;   // from 1
    QString option; // for a caption that is only an option of its line

    Origin atOption(const QString &name) const { return {file, line, name}; }
    Failure damaged(const QString &reason, Place place = Place::here()) const;
    bool operator==(const Origin &) const = default;
};

// What is wrong with a line, thrown by code that does not know which line it is reading.
struct SyntaxError {
    QString reason;
};

// One line of a layout: a keyword, its arguments, then flags and name=value options.
// Words are kept as they are written, with their quotes and parentheses.
class Statement
{
public:
    explicit Statement(const QString &line);

    // The keyword is word 0; a line that is blank or only a comment has none.
    const QStringList &words() const { return m_words; }
    void setWord(int index, const QString &word) { m_words[index] = word; }
    QString option(const QString &name) const;
    // The empty value takes the option away.
    void setOption(const QString &name, const QString &value);
    // Flags are looked for from this word on, so that an argument is never taken for one.
    void setFlag(int firstWord, const QString &flag, bool isSet);
    QString line() const;

private:
    QString m_indent;
    QStringList m_words;
    QString m_comment;
};

QString quotedWord(QString text);
QString unquotedWord(const QString &word);

// Hands out the words of a statement, each once, and complains of those that are missing or left over.
class Words
{
public:
    explicit Words(const Statement &statement) : m_left(statement.words()) {}

    QString next();
    double nextLength(double least = 0);
    bool flag(const QString &name);
    std::optional<QString> option(const QString &name);
    double length(const QString &option, double otherwise, double least = 0);
    // The first word that pictures a figure, such as 999,999.99.
    QString mask();
    void finish() const;

private:
    QStringList m_left;
};

} // namespace jaje::printout
