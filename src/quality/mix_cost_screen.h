#pragma once

#include "frame/document_screen.h"
#include "quality/mix_cost.h"

namespace jaje {

class NumberBox;
class TextBox;

// The cost of a mix's materials per m³ of concrete, a line of a mix-cost document each.
class MWONGA : public DocumentScreen
{
public:
    MWONGA(Workstation &workstation, QWidget *parent);

protected:
    void 화면계산표시() override;
    Record derivedFrom(const Record &line) override;

private:
    std::vector<GridColumn> listColumns() const;
    QWidget *unitMasses();
    QWidget *prices();
    QWidget *materialTable();
    NumberBox *boundNumber(const QString &column, const Mask &mask);
    void 연속입력();

    std::array<TextBox *, materialCount> m_quantities{};
    std::array<TextBox *, materialCount> m_costs{};
    NumberBox *m_total;
};

} // namespace jaje
