/*
 * Splits one line of a layout into indent, words and comment, lets single words, options and flags
 * be changed, and joins the parts again. Words works on its own copy of the word list and takes
 * out what it hands over, so finish() can refuse whatever no reader asked for. Trouble is thrown
 * as a SyntaxError with only a reason; Origin::damaged makes a Failure with file and line out of
 * such a reason.
 */
#include "platform/print/statement.h"

#include <QRegularExpression>

namespace jaje::printout {
namespace {

constexpr double longestLength = 2000;

// A word runs to the next blank outside quotes and parentheses.
qsizetype endOfWord(const QString &line, qsizetype at)
{
    int depth = 0;
    QChar quote;
    // Inside quotes a backslash skips the next character, so an escaped quote doesn't end the
    // quotation. If the backslash is the last character, at runs past the end, but the quote is
    // still open then and the check below throws.
    for (; at < line.size(); ++at) {
        const QChar c = line[at];
        if (!quote.isNull()) {
            if (c == u'\\')
                ++at;
            else if (c == quote)
                quote = {};
        } else if (c == u'"' || c == u'\'') {
            quote = c;
        } else if (c == u'(' || c == u')') {
            depth += c == u'(' ? 1 : -1;
        } else if (c.isSpace() && depth == 0) {
            break;
        }
    }
    if (!quote.isNull() || depth != 0)
        throw SyntaxError{"따옴표나 괄호의 짝이 맞지 않습니다"};
    return at;
}

double lengthOf(const QString &word, double least)
{
    bool isNumber = false;
    const double length = word.toDouble(&isNumber);
    if (!isNumber || !(length >= least && length <= longestLength))
        throw SyntaxError{"알맞은 숫자가 아닙니다: " + word};
    return length;
}

} // namespace

Failure Origin::damaged(const QString &reason, Place place) const
{
    // One arg() call fills in all three texts, so a %1 within the file name or the reason stays as
    // it is.
    return {Fault::DamagedFile,
            QString("인쇄 양식이 잘못되었습니다: %1 %2번째 줄: %3").arg(file, QString::number(line), reason),
            "읽기 " + file, place};
}

Statement::Statement(const QString &line)
{
    for (qsizetype at = 0; at < line.size(); ++at) {
        // Tested only between words: a#1 #note gives the word a#1 and the comment #note.
        if (line[at] == u'#') {
            m_comment = line.mid(at);
            break;
        }
        if (!line[at].isSpace()) {
            const qsizetype end = endOfWord(line, at);
            m_words << line.mid(at, end - at);
            // The loop's own step then passes over the blank that ended the word.
            at = end;
        } else if (m_words.isEmpty()) {
            m_indent += line[at];
        }
    }
}

QString Statement::option(const QString &name) const
{
    // Reads from a temporary copy, so the statement keeps its words. A missing option and an empty
    // one look the same here.
    return Words(*this).option(name).value_or(QString());
}

void Statement::setOption(const QString &name, const QString &value)
{
    // Takes out every duplicate, and the new option goes to the end. The value is written as it
    // stands, so one with blanks must come quoted or line() would give text that splits
    // differently.
    m_words.removeIf([&](const QString &word) { return word.startsWith(name + u'='); });
    if (!value.isEmpty())
        m_words << name + u'=' + value;
}

void Statement::setFlag(int firstWord, const QString &flag, bool isSet)
{
    if (const qsizetype at = m_words.indexOf(flag, firstWord); at >= 0)
        m_words.removeAt(at);
    if (isSet)
        m_words << flag;
}

QString Statement::line() const
{
    // Blanks between words shrink to one each.
    return m_indent + m_words.join(u' ') + (m_comment.isEmpty() ? "" : "  " + m_comment);
}

QString quotedWord(QString text)
{
    // Backslashes are doubled first; later, those added for quotes and line breaks would be
    // doubled as well.
    return u'"' + text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n") + u'"';
}

QString unquotedWord(const QString &word)
{
    if (!word.startsWith(u'"') && !word.startsWith(u'\''))
        return word;
    // Refuses a word such as "a"b, where text follows the closing quote directly.
    if (!word.endsWith(word.front()))
        throw SyntaxError{"따옴표 뒤에 빈칸이 없습니다: " + word};
    QString text;
    for (qsizetype at = 1; at < word.size() - 1; ++at) {
        const bool isEscaped = word[at] == u'\\';
        at += isEscaped;
        text += isEscaped && word[at] == u'n' ? QChar(u'\n') : word[at];
    }
    return text;
}

QString Words::next()
{
    if (m_left.isEmpty())
        throw SyntaxError{"값이 모자랍니다"};
    return m_left.takeFirst();
}

double Words::nextLength(double least)
{
    return lengthOf(next(), least);
}

bool Words::flag(const QString &name)
{
    // Takes one occurrence, so a flag written twice leaves its second for finish() to refuse.
    return m_left.removeOne(name);
}

std::optional<QString> Words::option(const QString &name)
{
    for (qsizetype at = 0; at < m_left.size(); ++at) {
        if (m_left[at].startsWith(name + u'='))
            return m_left.takeAt(at).mid(name.size() + 1);
    }
    return {};
}

double Words::length(const QString &name, double otherwise, double least)
{
    const auto word = option(name);
    // Only a written length is checked against the limits, not the fallback.
    return word ? lengthOf(*word, least) : otherwise;
}

QString Words::mask()
{
    static const QRegularExpression picture("9[9,.]*");
    // The pattern has to match the whole word. A plain 99 matches too, so arguments must be taken
    // with next() before this is called.
    const qsizetype at = m_left.indexOf(picture);
    return at < 0 ? QString() : m_left.takeAt(at);
}

void Words::finish() const
{
    if (!m_left.isEmpty())
        throw SyntaxError{"알 수 없는 낱말입니다: " + m_left.first()};
}

} // namespace jaje::printout
