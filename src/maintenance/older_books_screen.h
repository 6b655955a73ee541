#pragma once

#include "frame/range_boxes.h"
#include "frame/screen.h"

class QLabel;

namespace jaje {

class DateBox;
class Grid;
class NumberBox;
class OptionGroup;

// The older local books: the suppliers' payables ledger, the cumulative slip file, the daily stock
// summary and the truck scale's weighings, a page each.
class 구자료관리 : public Screen
{
public:
    구자료관리(Workstation &workstation, QWidget *parent);

protected:
    void start() override;

private:
    QWidget *ledgerPage();
    QWidget *gatheringPage();
    QWidget *stockPage();
    QWidget *scalePage();

    void 미수계산();
    void gather();
    void sumUp(bool byDay);
    void importWeighings();
    void showWeighings();
    QString sharedDataFolder() const;

    RangeBoxes m_suppliers;
    DateBox *시작일자;
    DateBox *끝일자;
    OptionGroup *sortopt;
    OptionGroup *sortopt2;
    Grid *grid1;

    DateBox *S_DATE;
    DateBox *L_DATE;
    QLabel *m_gathered;
    Grid *m_nuge;

    DateBox *start_date;
    DateBox *last_date;
    RangeBoxes m_items;
    QLabel *m_totals;
    Grid *m_summary;

    DateBox *ddate;
    NumberBox *m_delay;
    QLabel *m_imported;
    Grid *m_weighings;
};

} // namespace jaje
