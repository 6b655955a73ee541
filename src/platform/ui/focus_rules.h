#pragma once

#include <functional>

class QWidget;

// What happens when the user enters or leaves a control. Closing the window, opening a pop-up and
// switching to another window and back count as neither.
namespace jaje {

void whenEntered(QWidget *control, std::function<void()> step);
// Rules run in the order given; one that returns false keeps the focus in the control.
void whenLeft(QWidget *control, std::function<bool()> rule);

// Commits a syllable still being composed and runs the control's rules for leaving, unless they have
// run since the user last touched it. False when one of them refused.
bool finishInput(QWidget *control);

// Gives the control the focus without running its steps for entering.
void focusQuietly(QWidget *control);

} // namespace jaje
