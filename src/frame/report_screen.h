#pragma once

#include "frame/range_boxes.h"
#include "frame/work_screen.h"
#include "platform/ui/grid.h"

class QLabel;

namespace jaje {

class CodeChoice;
class DateBox;
class OptionGroup;

struct ReportView {
    QString caption;
    QString reportName;
    QString subTitle;
    int chek = 0; // the number that the layout gets, where it is not the view's own
};

enum class KindBoxes { None, Receipts, LastChosen }; // what they start with
enum class OrderOption { None, RunsQuery, WaitsForQuery };
enum class NamesReport { OnPrint, OnOpening, OnEveryUse }; // when finame is set, besides a print

struct ReportDefinition {
    QString name;    // the object name
    QString title;   // in the title bar
    QString caption; // in the task bar, where it differs
    RangeDefinition range;
    KindBoxes kindBoxes = KindBoxes::Receipts;
    bool namesKind = false; // a kind chosen here becomes 거래구분, the kind name that every print gets
    QString viewsCaption = "데이타보기";
    std::vector<ReportView> views; // a single one shows no options
    int presetView = 1;
    OrderOption order = OrderOption::RunsQuery;
    NamesReport namesReport = NamesReport::OnPrint;
    bool hasOperatorStrip = false;
    bool refreshesToday = true; // runs 요일구분 when it loads
    bool focusesGrid = true;    // after each query
    QString previewBox = "Check1";
    QString layoutBox = "Check4";
    QString doneMessage;
    std::vector<GridColumn> columns;
    std::function<Table(Workstation &, const Selection &)> rule;
    QStringList shows = {"JEGO210", "jego110", "jego120"}; // a committed write to one reads the rows again
};

// The frame of the report screens: selection, grid, print, export. A screen is a definition and a rule;
// its constructor ends by calling arrange().
class ReportScreen : public WorkScreen
{
protected:
    // What a screen adds to the frame.
    struct Extras {
        std::vector<form::Item> selection;   // after the codes, on their line
        std::vector<form::Item> options;     // after the dates, on the same line
        std::optional<form::Item> result;    // in the grid's place; it must hold the grid
        std::optional<form::Item> panel;     // under the grid
        std::vector<form::Item> buttons;     // before the usual ones
        std::vector<Action> insteadOfExport; // take the keys from F3 on, without buttons
    };

    ReportScreen(Workstation &workstation, ReportDefinition definition, QWidget *parent);
    void arrange(const Extras &extras = {});

    // The query: reads every control afresh. After a failure the grid is empty.
    void 매입소모일보();
    // These two default to the definition's.
    virtual Table query(const Selection &selection) { return m_definition.rule(ws, selection); }
    virtual std::vector<GridColumn> columns(const Selection &) const { return m_definition.columns; }

    Selection selection() const;
    // The selection behind the rows that the grid shows.
    const Selection &shownSelection() const { return m_shown; }
    Grid *grid() const { return m_grid; }
    // A further pair of code boxes with their captions and pick list.
    form::Item rangeRow(const RangeDefinition &definition, const RangeBoxes &boxes);

    void start() override;
    QString reportName() const override;
    Table currentRows() const override { return m_grid->rows(); }
    Record reportVariables() const override;
    void 작업하기() override { 매입소모일보(); }

private:
    const ReportView &view() const;
    form::Item kindRow();
    form::Item optionRows();
    form::Item buttonRow(const Extras &extras);
    void chooseKind();
    void 인쇄();
    // The rows shown, read again for the same selection.
    void reread();

    ReportDefinition m_definition;
    Selection m_shown;
    RangeBoxes m_codes;
    DateBox *m_firstDay;
    DateBox *m_lastDay;
    Grid *m_grid;
    QLabel *m_message;
    CodeChoice *m_kindChoice = nullptr;
    TextBox *m_kindCode = nullptr;
    TextBox *m_kindName = nullptr;
    OptionGroup *m_views = nullptr;
    OptionGroup *m_order = nullptr;
};

} // namespace jaje
