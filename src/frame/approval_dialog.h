#pragma once

#include "frame/screen.h"
#include "platform/ui/boxes.h"

namespace jaje {

// Edits the approval boxes of the current report name. Each box is stored as it is left.
class 결재난대화상자 : public Screen
{
public:
    결재난대화상자(Workstation &workstation, QWidget *parent);

protected:
    enum class FormNumber { Shown, Hidden };
    결재난대화상자(Workstation &workstation, const QString &name, const QString &title, TitleButtons buttons,
                   FormNumber formNumber, QWidget *parent);

    void start() override;

private:
    QWidget *columnBox(const QString &column);

    std::vector<TextBox *> m_boxes;
};

// The older variant: it also loads on opening, has no form number, and a right click opens the layout.
class 결재난대화상자0 : public 결재난대화상자
{
public:
    결재난대화상자0(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
};

} // namespace jaje
