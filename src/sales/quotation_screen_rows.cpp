// The eleven line rows of the quotation form.
#include "frame/pick_list.h"
#include "platform/ui/boxes.h"
#include "platform/values/text.h"
#include "sales/quotation_screen.h"
#include "sales/quotation_searches.h"

#include <QGridLayout>
#include <QLabel>

namespace jaje {

namespace {

// clearRow writes these into each box of a row, so an emptied box holds four blanks and not an
// empty text. Code that reads the boxes has to test for blank, as linesFromRows does with isBlank.
const QString blanks(4, u' ');
// Only the lists of the first rows close on Enter; below them the list has no key of its own.
constexpr int rowsWhoseListClosesOnEnter = 3;

// The row counts from 0, so rows 0, 1 and 2 get true here and row 3 onwards gets false. The two
// fields must be among those specificationsNamed reads, since it fills the list.
PickListDefinition specificationList(int row)
{
    return {"Baehap_Search",
            " > 배 합 명 자료  < ",
            {{" 배합코드 ", "d14_code", 8}, {" 규 격 명 ", "d14_name", 15}},
            row < rowsWhoseListClosesOnEnter,
            true};
}

// Right-aligned in a text of the width; a figure too wide for it is written whole.
QString aligned(Decimal figure, int width, int places = 0)
{
    // Only missing blanks are added: a figure of five characters gets two in front at width 7, one
    // of nine stays as it is.
    return figure.toString(places).rightJustified(width);
}

TextBox *rowBox(const QString &column, int row, int columns, int maxLength = 0)
{
    // The row counts from 0 but the name from 1, so 규격 in row 0 becomes 규격1.
    auto *box = new TextBox(column + QString::number(row + 1),
                            {.columns = columns, .maxLength = maxLength, .script = Script::Korean});
    box->setAccessibleName(QString("%1 %2").arg(column).arg(row + 1));
    return box;
}

QLabel *caption(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setProperty("role", "heading");
    return label;
}

} // namespace

void 청구서::makeLineRow(int row)
{
    LineRow &boxes = m_rows[row];
    // The boxes are made without a parent and get one when lineRows places them, so this has to
    // have run for each row before lineRows does.
    boxes = {.code = rowBox("규격코드", row, 4),
             .name = rowBox("규격", row, 12, 30),
             .quantity = rowBox("수량", row, 7),
             .price = rowBox("단가", row, 7),
             .amount = rowBox("금액", row, 10),
             .vat = rowBox("세액", row, 9),
             .remark = rowBox("비고", row, 10, 20)};
    boxes.code->hide();
    boxes.remark->setText(QString(20, u' '));
    for (TextBox *figure : {boxes.quantity, boxes.price, boxes.amount, boxes.vat})
        figure->setAlignment(Qt::AlignRight);
    // The handlers keep the row's number and find its boxes through m_rows when they run.
    onKey(boxes.name, Qt::Key_Return, [this, row] { lookUpSpecification(row); });
    // With this handler a quantity changed after the price reaches the amount the next time the
    // price is left. The tax box isn't touched.
    onLeave(boxes.price, [this, row] { recomputeAmount(m_rows[row]); });
}

form::Item 청구서::lineRows()
{
    auto *panel = new QWidget;
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(2);
    grid->setVerticalSpacing(1);
    const QStringList captions{"품        명", "규        격",     "단  위",    "수        량",
                               "단  가",       "금            액", "세     액", "비     고"};
    for (int column = 0; column < captions.size(); ++column)
        grid->addWidget(caption(captions[column]), 0, column);
    // Grid row 0 holds the captions, so form row 0 goes to grid row 1. The column numbers below
    // follow the order of the captions.
    for (int row = 0; row < quotationRows; ++row) {
        const LineRow &boxes = m_rows[row];
        grid->addWidget(new QLabel("레  미  콘"), row + 1, 0, Qt::AlignCenter);
        grid->addWidget(boxes.name, row + 1, 1);
        grid->addWidget(new QLabel("㎥"), row + 1, 2, Qt::AlignCenter);
        grid->addWidget(boxes.quantity, row + 1, 3);
        grid->addWidget(boxes.price, row + 1, 4);
        grid->addWidget(boxes.amount, row + 1, 5);
        grid->addWidget(boxes.vat, row + 1, 6);
        grid->addWidget(boxes.remark, row + 1, 7);
        // The code box has no cell in the grid, so no layout gives it a parent. The panel as
        // parent keeps it from being a window of its own and deletes it with the rest.
        boxes.code->setParent(panel);
    }
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(7, 1);
    return panel;
}

// Lines fill the form by their place in the table, not by si1: a quotation stored from rows 1 and
// 3 comes back in rows 1 and 2. Lines past the last form row aren't shown, and rows without a line
// are emptied.
void 청구서::loadRows(const Table &lines)
{
    for (int row = 0; row < quotationRows; ++row) {
        const LineRow &boxes = m_rows[row];
        if (row >= lines.rowCount()) {
            clearRow(boxes);
            continue;
        }
        const TableRow line = lines[row];
        boxes.code->setValue(line["d14_code"].text());
        boxes.name->setValue(line["d14_name"].text());
        boxes.quantity->setText(aligned(line["d31_qty"].number(), 7, 2));
        // Price, amount and tax are shown without decimals, the quantity with two. typedRows reads
        // these texts back, so a stored fraction is gone once the form is saved again.
        boxes.price->setText(aligned(line["d31_pri"].number().rounded(), 6));
        boxes.amount->setText(aligned(line["d31_amt"].number().rounded(), 11));
        boxes.vat->setText(aligned(line["d31_vat"].number().rounded(), 10));
        boxes.remark->setValue(line["d31_remk"].text());
    }
}

// The hidden code is emptied too, or a name typed later would be stored with the code of the
// specification shown before.
void 청구서::clearRow(const LineRow &row)
{
    for (TextBox *box : {row.code, row.name, row.quantity, row.price, row.amount, row.vat, row.remark})
        box->setText(blanks);
}

std::vector<TypedLine> 청구서::typedRows() const
{
    std::vector<TypedLine> rows;
    // Blank rows are handed over as well, because linesFromRows takes a line's number from its
    // place here. The values must stand in the order of TypedLine's fields.
    for (const LineRow &boxes : m_rows)
        rows.push_back({boxes.code->text(), boxes.name->text(), boxes.quantity->text(), boxes.price->text(),
                        boxes.amount->text(), boxes.vat->text(), boxes.remark->text()});
    return rows;
}

// The product is rounded, not its factors: quantity 1.3 at price 1001 gives 1301.3 and so 1301.
void 청구서::recomputeAmount(const LineRow &row)
{
    row.amount->setText(
        aligned((typedFigure(row.quantity->text()) * typedFigure(row.price->text())).rounded(), 9));
}

void 청구서::lookUpSpecification(int row)
{
    const LineRow &boxes = m_rows[row];
    const std::optional<Record> taken = pickRow(ws, boxes.name, specificationList(row),
                                                Found::onFirst(specificationsNamed(ws, boxes.name->text())));
    // With nothing taken both boxes are emptied, so name and code can't come from different
    // specifications. The text typed as a search is lost then, and a row without a name isn't
    // stored.
    boxes.name->setValue(taken ? (*taken)["d14_name"].text() : QString());
    boxes.code->setValue(taken ? (*taken)["d14_code"].text() : QString());
    boxes.name->setFocus();
}

} // namespace jaje
