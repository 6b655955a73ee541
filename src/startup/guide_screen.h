#pragma once

#include "frame/work_screen.h"

namespace jaje {

// The firm's guide to its codes. What is typed into it is never stored.
class 사용방법 : public WorkScreen
{
public:
    사용방법(Workstation &workstation, QWidget *parent);

protected:
    void start() override;
};

} // namespace jaje
