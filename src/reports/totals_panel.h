#pragma once

#include "reports/panel_figures.h"

#include <QWidget>

namespace jaje {

class NumberBox;
class TextBox;

// The supplier beside the whole result: amount, VAT and total of its purchases, consumptions and others,
// then of all rows. Its boxes only show, and stay empty until first filled.
class TotalsPanel : public QWidget
{
public:
    // The captions of the three lines over the whole result.
    explicit TotalsPanel(const std::array<QString, 3> &wholeCaptions);

    void show(const PanelFigures &figures);
    // The box of a line and a part (0 amount, 1 VAT, 2 total).
    NumberBox *box(PanelFigures::Line line, int part) const { return m_boxes.at(line).at(part); }

private:
    TextBox *m_name;
    std::array<std::array<NumberBox *, 3>, 6> m_boxes;
};

} // namespace jaje
