#pragma once

#include "production/plant_screen.h"

class QComboBox;

namespace jaje {

// 생산일보/월보 of the concrete plant: a day's lines of the production log with their consumption and
// stock, and for the working day its staffing, shipped volume, diesel, haulage, cost and unit prices on the
// first page, the raw materials of the current line and of the day on the second.
class sengsan : public PlantScreen
{
public:
    sengsan(Workstation &workstation, QWidget *parent);

protected:
    void 화면계산표시() override;
    QWidget *mixBox() override;
    QString quantityCaption() const override { return "m3"; }
    void shipmentQuantities() override;
    void pageShown(int page) override;

private:
    // Boxes over a row of the working day that stands beside the log: the staffing row of the day or the
    // diesel row of the document.
    struct DayBoxes {
        std::vector<std::pair<QString, NumberBox *>> boxes;
        Record shown;
        void show(const Record &row);
    };

    QWidget *page1();
    QWidget *staffing();
    QWidget *production();
    QWidget *diesel();
    QWidget *others();
    QWidget *costs();
    QWidget *prices();
    QWidget *page2();

    // A box of a day's row that stores what is typed into it when left and shows the row as stored, then
    // takes the step.
    NumberBox *dayBox(DayBoxes &row, const QString &column, const Mask &mask,
                      const std::function<Record(const Record &typed)> &store,
                      const std::function<void()> &then);
    Record storeStaffing(const Record &typed);
    Record storeDiesel(const Record &typed);
    // 경유사용량 of the working day, shown as it returns; its t_chul.
    Decimal dieselOfDay();
    // 소모량계산 on the current line, which moves the working day to its date.
    void consume();
    // 소모량엑셀데이타작성 for the working day, onto page 2.
    void rebuildStatus();
    void showPrices();

    DayBoxes m_staffing;
    DayBoxes m_diesel;
    Grid *m_vehicles;
    Grid *m_status;
    Table m_statusRows; // dat\seng_jego1: as the last build left it, empty when the screen opens
    std::map<QString, NumberBox *> m_costs;
    QComboBox *m_items;
    NumberBox *m_price;
};

} // namespace jaje
