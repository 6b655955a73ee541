#pragma once

#include "frame/report_screen.h"

namespace jaje {

class 품목별수불 : public ReportScreen
{
public:
    품목별수불(Workstation &workstation, QWidget *parent);
};

} // namespace jaje
