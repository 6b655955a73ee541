#pragma once

#include <QString>

#include <memory>

namespace jaje {

// A running instance that shows one workbook. Letting go of it leaves the workbook open for the user.
class OpenWorkbook
{
public:
    virtual ~OpenWorkbook() = default;

    // The program itself asks about unsaved changes.
    virtual void quit() = 0;
};

class SpreadsheetProgram
{
public:
    virtual ~SpreadsheetProgram() = default;

    // Starts a new instance; throws a Failure when it cannot.
    virtual std::unique_ptr<OpenWorkbook> open(const QString &workbook) = 0;
};

} // namespace jaje
