#pragma once

#include "production/asphalt_consumption.h"
#include "production/asphalt_output.h"
#include "production/plant_screen.h"

class QComboBox;

namespace jaje {

class NumberBox;
class TextBox;

// The asphalt plant's daily report on the production log: fifteen materials rolled by hand, the output per
// spec and customer, and the money position of the day before and of the day.
class sengsan1 : public PlantScreen
{
public:
    sengsan1(Workstation &workstation, QWidget *parent);

    // dat\jagum_jego1 as the last recomputation left it.
    const Table &funds() const { return m_funds; }

protected:
    void 화면계산표시() override;
    QWidget *mixBox() override;
    QString quantityCaption() const override { return "ton"; }
    void shipmentQuantities() override;
    QString browsedSeries() override { return m_mmsx; }
    void consumptionToggled(bool ticked) override;
    void pageShown(int page) override;
    // The funds, the material lists, the output, the bank balances and remarks of the last recomputation,
    // and the document's day as pyy, pmm and pdd.
    Record printVariables() override;

private:
    QWidget *materialPanel();
    QWidget *moneyBoxes();
    QWidget *outputPage();
    NumberBox *boundNumber(const QString &column, const char *mask, DocumentBoxes::Storing storing);

    // With the figures typed into a box of the panel, not yet stored.
    void 소모량계산(const Record &typed = {});
    void 아스콘생산량();

    QString m_mmsx; // the series that 시방배합조회 browses
    QComboBox *m_series = nullptr;
    std::array<NumberBox *, asphaltMaterials> m_monthReceipts{};
    std::array<NumberBox *, asphaltMaterials> m_monthIssues{};
    NumberBox *m_receivablesBefore = nullptr, *m_receivables = nullptr;
    NumberBox *m_payablesBefore = nullptr, *m_payables = nullptr;
    NumberBox *m_bankBefore = nullptr, *m_bank = nullptr;
    std::array<TextBox *, 4> m_remarks{};
    Grid *m_output = nullptr;
    Grid *m_customers = nullptr;
    NumberBox *m_private = nullptr, *m_public = nullptr;
    Table m_funds;
    Record m_reportValues;
};

} // namespace jaje
