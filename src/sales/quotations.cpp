/*
 * Stores quotations as a header with lines and turns the form's rows into those lines.
 * Registering, changing and deleting each run inside writeLocked on the header table, so the
 * reading they rely on and the writes to both tables belong to one step. Lines are found by date
 * and number together, which is why a change or deletion first reads the stored header: its date
 * tells where the old lines are.
 */
#include "sales/quotations.h"

#include "platform/values/failure.h"
#include "platform/values/text.h"
#include "workstation/data_access.h"
#include "workstation/numbering.h"

namespace jaje {
namespace {

constexpr char lineColumns[] =
    "d14_code, d14_name, BAL_DATE, d31_qty, d31_pri, d31_amt, d31_vat, d31_remk, si, si1";

Sql numbered(int number)
{
    return {"si = ?", {number}};
}

// An older installation's BAL_DATE may hold a time of day.
Sql linesUnder(QDate date, int number)
{
    return onDay("BAL_DATE", date) && numbered(number);
}

// The stored header of the number, read inside the write's lock.
std::optional<Record> storedHeader(Books &books, int number)
{
    const Table found = readRows(books, quotationTable, numbered(number));
    return found.isEmpty() ? std::nullopt : std::optional(found[0].record());
}

void insertLines(Books &books, const Record &header, int number, const std::vector<TypedLine> &rows)
{
    const QDate date = header["P_DATE"].date();
    // Lines left behind by a header that was lost before these books were kept this way.
    deleteRows(books, quotationLineTable, linesUnder(date, number));
    // Customer and site come from the header, so the lines of one quotation agree on them. Date
    // and number are set here as well, because linesUnder finds the lines by them.
    for (const TableRow line : linesFromRows(rows)) {
        insertRow(books, quotationLineTable,
                  Record{{"D11_code", header["D11_code"]},
                         {"D11_CNAME", header["D11_cname"]},
                         {"D16_code", header["D16_code"]},
                         {"D16_CNAME", header["D16_cname"]}}
                      .with(line.record())
                      .with({{"BAL_DATE", date}, {"si", number}}));
    }
}

} // namespace

Table quotations(Books &books)
{
    return readRows(books, quotationTable).orderBy({"si"});
}

Table quotationLines(Books &books, QDate date, int number)
{
    return readRows(books, quotationLineTable, linesUnder(date, number), lineColumns).orderBy({"si1"});
}

Table linesFromRows(const std::vector<TypedLine> &rows)
{
    Table lines({{"D14_code"},
                 {"D14_NAME"},
                 {"d31_qty", Kind::Number},
                 {"d31_pri", Kind::Number},
                 {"d31_amt", Kind::Number},
                 {"d31_vat", Kind::Number},
                 {"d31_remk"},
                 {"si1", Kind::Number}});
    for (int row = 0; row < int(rows.size()); ++row) {
        const TypedLine &typed = rows[row];
        // The name alone decides: a row with figures but no name isn't stored. Skipped rows still
        // count, so names in rows 1 and 3 give si1 1 and 3.
        if (isBlank(typed.name))
            continue;
        lines.append({{"D14_code", typed.code},
                      {"D14_NAME", typed.name},
                      {"d31_qty", typedFigure(typed.quantity)},
                      {"d31_pri", typedFigure(typed.price)},
                      {"d31_amt", typedFigure(typed.amount)},
                      {"d31_vat", typedFigure(typed.vat)},
                      {"d31_remk", typed.remark},
                      {"si1", row + 1}});
    }
    return lines;
}

int registerQuotation(Books &books, const Record &header, const std::vector<TypedLine> &rows)
{
    int number = 0;
    writeLocked(books, quotationTable, [&] {
        // Read inside the lock, or two registrations at once could take the same number. A highest
        // number of 41 gives 42; once 42 is deleted, the next quotation is 42 again.
        const Table highest =
            books.nhnd1().read(Select(quotationTable).column({"highest", Kind::Number}, "MAX(si)"));
        number = int(highest[0]["highest"].integer()) + 1;
        insertRow(books, quotationTable, header.with({{"si", number}}));
        insertLines(books, header, number, rows);
    });
    return number;
}

void changeQuotation(Books &books, int number, const Record &header, const std::vector<TypedLine> &rows)
{
    writeLocked(books, quotationTable, [&] {
        // The old header must be read before the update, which may change its date. For a
        // quotation moved from 3 May to 5 May the lines of 3 May are deleted by the stored date,
        // and insertLines writes the new ones under 5 May.
        const std::optional<Record> stored = storedHeader(books, number);
        if (!stored)
            throw Refusal(QString("No. %1 견적서가 없습니다. 목록에서 견적서를 고르세요.").arg(number));
        updateRows(books, quotationTable, header, numbered(number));
        deleteRows(books, quotationLineTable, linesUnder((*stored)["P_DATE"].date(), number));
        insertLines(books, header, number, rows);
    });
}

void deleteQuotation(Books &books, int number)
{
    writeLocked(books, quotationTable, [&] {
        // Read before the header is deleted, because afterwards the date that leads to the lines
        // would be gone.
        const std::optional<Record> stored = storedHeader(books, number);
        if (!stored)
            throw Refusal(QString("No. %1 견적서는 이미 삭제되었습니다.").arg(number));
        deleteRows(books, quotationTable, numbered(number));
        deleteRows(books, quotationLineTable, linesUnder((*stored)["P_DATE"].date(), number));
    });
}

Table printedLines(const Table &lines)
{
    // Three lines get fourteen empty rows after them. A table that already has the printed number
    // of rows or more comes back unchanged.
    Table printed = lines;
    while (printed.rowCount() < printedQuotationRows)
        printed.append({});
    return printed;
}

} // namespace jaje
