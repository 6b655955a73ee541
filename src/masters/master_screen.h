#pragma once

#include "frame/work_screen.h"
#include "masters/carry_forward.h"
#include "platform/ui/grid.h"

#include <array>

namespace jaje {

class DateBox;
class NumberBox;
class OptionGroup;
class TextBox;

// What the item and partner masters share: the work date, a list whose current row fills the boxes, its
// order, and the month figures of one row, which stay until they are worked out again.
class MasterScreen : public WorkScreen
{
public:
    struct Figures {
        std::array<QString, 6> captions; // brought forward … closing
        QString receipts;                // the captions of the two month rows
        QString issues;
        Mask mask;
        Mask monthMask;
        MonthColumns columns;
    };

protected:
    MasterScreen(Workstation &workstation, const QString &name, const QString &title, QWidget *parent,
                 std::vector<GridColumn> columns, QStringList orders, Figures figures);

    // The rows that the list shows, read afresh.
    virtual Table readList() = 0;
    // Puts the row into the boxes.
    virtual void fill(const TableRow &row) = 0;
    // The row whose month figures 계산 shows.
    virtual Record figuresOf(const TableRow &row) const { return row.record(); }

    // Reads the list, makes current the row that `current` picks from it (else the first), and fills the
    // boxes from it unless told not to.
    enum class Fill { Boxes, Nothing };
    void reread(const std::function<std::optional<int>(const Table &)> &current, Fill fill = Fill::Boxes);
    // After another window's write to the table the list is read again and stays on the row of that key;
    // the boxes keep what they hold.
    void followChangesOf(const QString &table, const QStringList &key);
    // 계산: the figures of the current row for the month of the work date.
    void calculate();
    // On a view-only workstation this refuses; otherwise it opens the code list and chooses the current row.
    template <std::derived_from<Screen> CodeList>
    void openCodeList()
    {
        ws.requireFullWorkstation();
        CodeList(ws, this).exec();
        m_list->choose();
    }

    struct Actions {
        Action add;
        Action change;
        Action remove;
        std::vector<QWidget *> codeLists; // buttons between 계산 and 인쇄
        Action print;
    };
    // Lays the screen out: the work date, the entry area with the order option, the list, the month
    // figures, and the buttons with their keys. Enter in the list goes to the entry area's first box.
    void arrange(const form::Item &entry, QWidget *firstBox, const Actions &actions,
                 QWidget *hidden = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
    // Which of the orders is chosen, from 1.
    int order() const;

    Grid *m_list;
    OptionGroup *m_order;

private:
    form::Item figures();

    DateBox *m_workDate;
    QWidget *m_firstBox = nullptr;
    Figures m_figures;
    std::array<NumberBox *, 6> m_totals;
    std::array<NumberBox *, 12> m_monthlyReceipts;
    std::array<NumberBox *, 12> m_monthlyIssues;
};

// For reread(): the first row, and the row whose text in the column is this one.
std::optional<int> firstRow(const Table &rows);
std::function<std::optional<int>(const Table &)> rowWith(const QString &column, const QString &text);

} // namespace jaje
