#pragma once

#include "frame/screen.h"

class QComboBox;
class QLabel;

namespace jaje {

class DateBox;
class Grid;
struct GridColumn;

// The columns of the older slip tables, as their grids show them.
std::vector<GridColumn> monthlySlipColumns();

// The older monthly slip tables: a month's slips in the order of one of its tags, and the cumulative file
// gathered from the months of a period.
class 월별전표 : public Screen
{
public:
    월별전표(Workstation &workstation, QWidget *parent);

private:
    void showMonth();
    void gather();
    QString sharedDataFolder() const;

    DateBox *m_month;
    QComboBox *m_tag;
    DateBox *m_from;
    DateBox *m_to;
    QLabel *m_message;
    Grid *m_slips;
};

} // namespace jaje
