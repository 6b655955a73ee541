/*
 * Lays a single grid over the local table 에셀, with both columns typed in place; each cell's write
 * is wrapped under this window's name, and the rows are loaded in start().
 */
#include "frame/cell_map_dialog.h"

namespace jaje {

mixbrow1::mixbrow1(Workstation &workstation, QWidget *parent)
    : Screen(workstation, "mixbrow1", " >   배합 코드 입력  < ", TitleButtons::All, parent),
      m_list(new LocalGrid(ws, local::에셀,
                           {{.caption = "코드", .source = "코드", .typed = true},
                            {.caption = " 규격 ", .source = "품명", .typed = true}},
                           [this](Action typed) { return writing<"mixbrow1", "칸 입력">(std::move(typed)); }))
{
    setContent(form::Column{form::stretched(m_list)});
}

} // namespace jaje
