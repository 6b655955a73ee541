/*
 * Defines four code lists purely as data for CodeListDialog, which holds all the behaviour; each
 * constructor names a table, its two columns and the captions.
 */
#include "masters/code_list_dialogs.h"

namespace jaje {

// The fields left out keep their defaults: two digits, a list on the server and no copy in the
// program to refresh.
nkind1::nkind1(Workstation &workstation, QWidget *parent)
    : CodeListDialog(workstation,
                     {.name = "nkind1",
                      .title = "대분류코드종류입력",
                      .list = {.table = "kind1", .code = "코드1", .name = "대분류이름"},
                      .codeHeading = "코드1",
                      .nameHeading = "대분류이름"},
                     parent)
{
}

// It carries the caption of the major classes.
nkind2::nkind2(Workstation &workstation, QWidget *parent)
    : CodeListDialog(workstation,
                     {.name = "nkind2",
                      .title = "대분류코드종류입력",
                      .list = {.table = "kind2", .code = "코드2", .name = "중분류이름"},
                      .codeHeading = "코드2",
                      .nameHeading = "중분류이름"},
                     parent)
{
}

// The only one edited in place. Its codes have four digits, which must be stated because the
// default is two.
nkind3::nkind3(Workstation &workstation, QWidget *parent)
    : CodeListDialog(workstation,
                     {.name = "nkind3",
                      .title = "소분류코드입력",
                      .list = {.table = local::kind3, .code = "코드3", .name = "소분류명"},
                      .codeHeading = "코드3",
                      .nameHeading = "소분류코드종류",
                      .digits = 4,
                      .kept = Kept::Locally},
                     parent)
{
}

// The shared member makes each reading of the list replace Globals::kind4 as well, so a code added
// or deleted here shows there without a restart.
nkind4::nkind4(Workstation &workstation, QWidget *parent)
    : CodeListDialog(workstation,
                     {.name = "nkind4",
                      .title = "거래처구분코드 입력",
                      .list = {.table = "kind4", .code = "코드4", .name = "거래처구분"},
                      .codeHeading = "코드4",
                      .nameHeading = "거래구분",
                      .shared = &Globals::kind4},
                     parent)
{
}

} // namespace jaje
