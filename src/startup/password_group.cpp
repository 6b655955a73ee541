/*
 * Leads the user through a password change in a fixed order. At first the new password, its
 * confirmation and the change button are locked; leaving the old password's box checks it and
 * unlocks them if it is right. Leaving the confirmation compares the two new entries, and the
 * button compares them again before anything is written. The list of users is empty until offer()
 * fills it.
 */
#include "startup/password_group.h"

#include "platform/ui/focus_rules.h"
#include "platform/ui/form.h"
#include "platform/ui/writing_marks.h"
#include "startup/staff_passwords.h"

#include <QComboBox>
#include <QPushButton>

namespace jaje {
namespace {

TextBox *passwordBox(const QString &name)
{
    auto *box = new TextBox(name, {.maxLength = 6});
    box->conceal(u'#');
    return box;
}

// The button takes the focus from the Tab key but not from a click, so a click alone does not move
// the focus out of the box being typed in. With auto-default off, Enter in a dialog's box does not
// press it by itself.
QPushButton *groupButton(const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

} // namespace

PasswordGroup::PasswordGroup(Workstation &workstation)
    : ws(workstation), m_users(new QComboBox), m_old(passwordBox("기존암호")),
      m_fresh(passwordBox("신규암호")), m_again(passwordBox("암호확인")),
      m_change(groupButton("암호변경", "암호변경"))
{
    using namespace form;
    QPushButton *quit = groupButton("종  료", "종  료");
    m_users->setObjectName("사용자선택");
    connect(quit, &QPushButton::clicked, this, [this] {
        ws.messages.notice(" 암호변경을 종료합니다.   ", Wait::No);
        // Hides the whole window that holds the group, not just the group.
        window()->hide();
    });
    // A user changes a password of the workstation's own staff list, looking only or not.
    connect(m_change, &QPushButton::clicked, this,
            [this] { ws.attempt(markedWriting<"암호", "암호변경">([this] { change(); })); });
    whenLeft(m_old, [this] { return checkOld(); });
    whenLeft(m_again, [this] {
        checkConfirmation();
        return true;
    });
    Column{Group("암호 변경", Column{Fields{{{"사용자선택", m_users}},
                                            {{"기존 암호", m_old}},
                                            {{"신규 암호", m_fresh}},
                                            {{"암호 확인", m_again}}},
                                     Row{space, m_change, quit}})}
        .attachTo(this);
    unlock(false);
}

// current is a row of staff, which fits the list because the items are added in row order; -1
// selects nobody.
void PasswordGroup::offer(const Table &staff, int current)
{
    m_users->clear();
    for (const TableRow member : staff)
        m_users->addItem(member["담당직원명"].text());
    m_users->setCurrentIndex(current);
}

bool PasswordGroup::checkOld()
{
    // Stays false if the check inside attempt() fails with an error, so the new password remains
    // locked then too.
    bool isRight = false;
    ws.attempt([&] { isRight = isStaffPassword(ws, m_users->currentText(), m_old->text()); });
    unlock(isRight);
    if (isRight) {
        m_fresh->setFocus();
    } else {
        ws.messages.notice("사용자 ID 에 따른 암호가 틀립니다. 다시 시도해 주세요", Wait::OneSecond);
        m_old->clear();
    }
    return isRight;
}

void PasswordGroup::checkConfirmation()
{
    if (m_again->trimmed() == m_fresh->trimmed())
        return;
    ws.messages.notice("암호가 일치 하지 않습니다. 다시입력 바람니다.", Wait::ForKey);
    m_fresh->clear();
    m_again->clear();
    m_fresh->setFocus();
}

void PasswordGroup::change()
{
    // A click has not moved the focus, so pending input is finished here, before the boxes are
    // read.
    finishInput(nullptr);
    // The comparison comes first: if the entries differ, && skips the change and the failure
    // notice follows. changeStaffPassword() tests the old password once more itself.
    const bool isChanged = m_again->trimmed() == m_fresh->trimmed() &&
                           changeStaffPassword(ws, m_users->currentText(), m_old->text(), m_fresh->text());
    ws.messages.notice(isChanged ? "  암호가 변경되었습니다.   " : "   암호를 변경하는데 실패 하였습니다.   ",
                       Wait::No);
}

void PasswordGroup::unlock(bool unlocked)
{
    m_fresh->setEnabled(unlocked);
    m_again->setEnabled(unlocked);
    m_change->setEnabled(unlocked);
}

} // namespace jaje
