#pragma once

#include "platform/ui/messages.h"

namespace jaje {

// Messages as real windows above whichever window is being worked in.
class MessageBoxes : public Messages
{
public:
    void show(const Message &message) override;
    bool ask(const Message &question, Answer preselected) override;
    void notice(const QString &text, Wait wait) override;
};

} // namespace jaje
