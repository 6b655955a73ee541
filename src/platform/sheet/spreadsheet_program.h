#pragma once

#include "platform/values/value.h"

#include <memory>
#include <vector>

namespace jaje {

// A running instance that shows one workbook. Letting go of it leaves the workbook open for the user.
class OpenWorkbook
{
public:
    virtual ~OpenWorkbook() = default;

    // The program itself asks about unsaved changes.
    virtual void quit() = 0;
};

// A figure or a date goes in as a number, which the cell's format shows; anything else as text.
struct CellValue {
    QString sheet;
    QString address; // such as "g4"
    Value value;
};

class SpreadsheetProgram
{
public:
    virtual ~SpreadsheetProgram() = default;

    // Starts a new instance; throws a Failure when it cannot.
    virtual std::unique_ptr<OpenWorkbook> open(const QString &workbook) = 0;
    // Puts the values into their cells and saves the workbook, whose formulas and formats stay as they were.
    // Unseen; a failure leaves the workbook as it was.
    virtual void fill(const QString &workbook, const std::vector<CellValue> &cells) = 0;
};

} // namespace jaje
