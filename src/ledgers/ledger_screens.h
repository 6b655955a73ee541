/*
 * Declares two ledger report screens that add nothing but a constructor to ReportScreen.
 */
#pragma once

#include "frame/report_screen.h"

namespace jaje {

class 품목수불원장 : public ReportScreen
{
public:
    품목수불원장(Workstation &workstation, QWidget *parent);
};

class 품목수불대장 : public ReportScreen
{
public:
    품목수불대장(Workstation &workstation, QWidget *parent);
};

} // namespace jaje
