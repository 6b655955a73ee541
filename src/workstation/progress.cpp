/*
 * Passes a job's progress through the event queue to the thread that m_here lives on, and turns a
 * cancel into an exception where the job asks for it.
 */
#include "workstation/progress.h"

namespace jaje {

Progress::Progress(Shown shown) : m_shown(std::move(shown)) {}

void Progress::show(int position, int count, const QString &text)
{
    QMetaObject::invokeMethod(
        &m_here, [this, position, count, text] { m_shown(position, count, text); }, Qt::QueuedConnection);
}

void Progress::stopIfCancelled() const
{
    if (m_cancelled)
        throw Refusal("작업을 중지했습니다.", "확인");
}

} // namespace jaje
