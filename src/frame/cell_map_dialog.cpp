#include "frame/cell_map_dialog.h"

namespace jaje {

mixbrow1::mixbrow1(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "mixbrow1", " >   배합 코드 입력  < ", TitleButtons::All, parent),
      m_list(new LocalGrid(ws, local::에셀, {{"코드", "코드", {}, true}, {" 규격 ", "품명", {}, true}}))
{
    setContent(form::Column{form::stretched(m_list)});
}

} // namespace jaje
