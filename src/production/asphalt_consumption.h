#pragma once

#include "platform/table/table.h"
#include "production/materials.h"

// 소모량계산 of the asphalt plant: its fifteen materials are typed in and issued by hand, so a row's stock is
// rolled from the row before it, and only the mix code is checked against the designs.
namespace jaje::asphalt {

// One material of the print lists JE, IP, IN, CH, CN, JG and BI.
struct MaterialOfDay {
    Decimal JE; // the opening stock carried in
    Decimal IP; // the row's receipt
    Decimal IN; // the month's receipts
    Decimal CH; // the row's issue
    Decimal CN; // the month's issues
    Decimal JG; // the closing stock
    QString BI; // the row's note
};

struct RolledStock {
    // What to store into the row: its opening stock carried from the row before it, and, when its mix code
    // is found, its closing stock.
    Record values;
    QDate ssdate;        // the day of the row's document number
    QString mmsx;        // the row's series
    int ssno = 0;        // the row's mix code
    QString missingCode; // the message when the series lacks the code; then nothing below is worked out
    std::array<MaterialOfDay, asphaltMaterials> materials{};

    // JE1 … JE15, IP1 …, IN1 …, CH1 …, CN1 …, JG1 …, BI1 … for a print.
    Record printValues() const;
};

// The print lists of the row as it stands in the log, as page 1 shows it: its own opening, receipt, issue,
// closing and note of each material, with the receipts and issues of its document's month. All 0 and blank
// without a row.
Record printListsOf(const Table &log, std::optional<int> row);

// The day that a document number yyyymmddNN names; none where it names no day.
QDate dayOfNumber(const QString &docuno);

// For the row `row` of the log in its held order; `mdesign` is the table of mix designs. The first row of the
// log has no row before it and keeps the opening stock typed into it.
RolledStock 소모량계산(const Table &log, int row, const Table &mdesign);

} // namespace jaje::asphalt
