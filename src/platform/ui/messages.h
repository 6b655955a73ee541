#pragma once

#include <QString>

namespace jaje {

enum class Sign { None, Information, Question, Exclamation, Stop };
enum class Answer { Yes, No };

struct Message {
    QString text;
    QString title; // empty for the program's name
    Sign sign = Sign::None;
};

// How long a wait window holds up its caller. A key or a click always takes it away.
enum class Wait { No, OneSecond, ForKey };

// Everything that the program tells or asks its user.
class Messages
{
public:
    virtual ~Messages() = default;

    virtual void show(const Message &message) = 0;
    // True for Yes.
    virtual bool ask(const Message &question, Answer preselected = Answer::Yes) = 0;
    virtual void notice(const QString &text, Wait wait) = 0;
};

} // namespace jaje
