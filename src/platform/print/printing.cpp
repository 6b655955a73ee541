/*
 * Words the refusal that names the missing printer and asks for another.
 */
#include "platform/print/printing.h"

namespace jaje {

Refusal unknownPrinter(const QString &printer)
{
    return Refusal("프린터 \"" + printer +
                       "\"이(가) 이 컴퓨터에 설치되어 있지 않습니다. 프린터를 다시 고르십시오.",
                   "인쇄");
}

} // namespace jaje
