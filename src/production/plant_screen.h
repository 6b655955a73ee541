#pragma once

#include "frame/document_screen.h"
#include "production/working_day.h"

class QCheckBox;
class QTabWidget;

namespace jaje {

class DateBox;

// What the daily production reports of both plants share: the production log held under the report name
// SENGSAN, the line's date, figures, unit masses and grading, the log grid, the commands beside it, the work
// buttons and a frame of pages. A plant's screen gives its mix box, the caption of the grid's quantity, the
// commands that differ, its pages and its recomputation, and places the whole with placeForm().
class PlantScreen : public DocumentScreen, public WorkingDay
{
public:
    PlantScreen(Workstation &workstation, QWidget *parent);

    // The shipment import that it opened moves it to the day imported.
    void setWorkingDay(QDate day) override { setSsdate(day); }

protected:
    // ssdate: the day whose figures the pages show. It is the last line's date when the screen opens, and
    // only a plant's steps move it; moving to another line does not.
    QDate ssdate() const { return m_ssdate; }
    void setSsdate(QDate day) { m_ssdate = day; }

    // The mix of a line: the concrete plant's code box, the asphalt plant's series chooser.
    virtual QWidget *mixBox() = 0;
    // The caption of the grid's quantity column: "m3" or "ton".
    virtual QString quantityCaption() const = 0;
    // 출하량입력 (Command3): each plant asks its own question before it rebuilds the document.
    virtual void shipmentQuantities() = 0;
    // The series that 시방배합조회 browses: the current line's, unless the plant keeps its own.
    virtual QString browsedSeries();
    // 연속입력 (Command1): yun_input1, then the grid has the focus on the new line.
    virtual void duplicateLine();
    // After 소모량계산 (Check1) has been ticked or unticked by the clerk.
    virtual void consumptionToggled(bool /*ticked*/) {}
    // When a page of the frame is shown, by a click or a key.
    virtual void pageShown(int /*page*/) {}

    // A new document is dated today.
    Record newDocumentValues() const override;
    // The grid's columns: document, date, code, type and quantity.
    virtual std::vector<GridColumn> logColumns() const;

    // Lays out the screen: title and heading, the line's boxes with the mix box and the commands, the grid
    // beside them, the pages below and the work buttons at the foot. Called once, by the plant's constructor.
    void placeForm(QTabWidget *pages);
    // A frame of pages under their captions, named PF, which tells pageShown() of each page shown.
    QTabWidget *pageFrame(const std::vector<std::pair<QString, QWidget *>> &pages);

    bool consumptionTicked() const;
    // The grid over the log, named Sengsan.
    Grid *logGrid() { return m_grid; }
    DateBox *dateBox() { return m_date; }

    bool eventFilter(QObject *watched, QEvent *event) override;
    // The daily document prints the figures of its own day beside its lines.
    Record printVariables() override;

private:
    QWidget *일자();
    QWidget *lineFigures();
    QWidget *단위질량();
    QWidget *commands();
    // A number box bound to a column of the current line, recomputing when left.
    NumberBox *bound(const QString &name, const QString &column, const Mask &mask);
    // A key in the date box: on a view-only workstation it is told so and the key goes no further; F1
    // opens the shipment import on the current document.
    bool dateKey(int key);

    QDate m_ssdate;
    DateBox *m_date = nullptr;
    Grid *m_grid = nullptr;
    QCheckBox *m_check1 = nullptr;
};

} // namespace jaje
