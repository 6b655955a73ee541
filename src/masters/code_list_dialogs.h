#pragma once

#include "masters/code_list_dialog.h"

namespace jaje {

// The major classes of the items.
class nkind1 : public CodeListDialog
{
public:
    nkind1(Workstation &workstation, QWidget *parent);
};

// The middle classes: one list for every major class.
class nkind2 : public CodeListDialog
{
public:
    nkind2(Workstation &workstation, QWidget *parent);
};

// The local list of small classes; the server's list is another, which nothing changes.
class nkind3 : public CodeListDialog
{
public:
    nkind3(Workstation &workstation, QWidget *parent);
};

// The partner kinds, whose codes are the directions of the slips. Every kind chooser follows what it reads.
class nkind4 : public CodeListDialog
{
public:
    nkind4(Workstation &workstation, QWidget *parent);
};

} // namespace jaje
