#pragma once

#include "frame/screen.h"
#include "platform/table/edit_buffer.h"
#include "sales/statements.h"

namespace jaje {

class Grid;

// 명세서수정: the lines of one statement, corrected beside the statement screen and written back with the
// header's totals when the clerk closes it with its button. Opened with serial and v_d31_date, the
// statement's issue date, whose month it corrects; s_bigo, when given, becomes the remark of its lines of
// that day. Not modal, above the other windows, one at a time.
class 명세서수정 : public Screen
{
public:
    명세서수정(Workstation &workstation, QWidget *parent, const Record &opening);

    void setVisible(bool visible) override;

protected:
    void start() override;

private:
    void readLines();
    void lookUpCustomer(int row);
    void lookUpSpecification(int row);
    void refigure(int row);
    Record newLine() const;
    void soon(const Action &step);
    void 복사();
    void 종료();
    void cj_prt();

    const StatementKey m_statement;
    const QString s_bigo;
    Table m_customers;      // ger_dis
    Table m_specifications; // baehap
    EditBuffer m_lines;     // t_k402
    Grid *m_grid;
    bool m_isClosing = false;
};

} // namespace jaje
