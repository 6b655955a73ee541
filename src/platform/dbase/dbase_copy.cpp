/*
 * Turns a table into the bytes of a dBase file in two passes. The first goes through the values of
 * each column to settle a field's name, width and decimal places; the second appends the rows
 * under those fields. The widths have to be known before DbaseTable is built, and a text that does
 * not fit stops the copy before any row is appended.
 */
#include "platform/dbase/dbase_copy.h"

#include "platform/values/cp949.h"
#include "platform/values/failure.h"

#include <algorithm>

namespace jaje {
namespace {

constexpr int longestName = 10; // bytes
constexpr int longestText = 254;
constexpr int mostPlaces = 8;

QString shortName(const QString &name, const std::vector<DbaseField> &taken)
{
    const auto cut = [](QString text, int bytes) {
        // Whole characters are dropped until the bytes fit, so a two-byte Korean character is
        // never split.
        while (cp949::width(text) > bytes)
            text.chop(1);
        return text;
    };
    const auto isTaken = [&taken](const QString &candidate) {
        return std::ranges::any_of(taken,
                                   [&](const DbaseField &field) { return sameName(field.name, candidate); });
    };
    QString shortened = cut(name, longestName);
    // The cut starts from the full name each time, leaving room for the number. If PRODUCTNAME
    // becomes PRODUCTNAM and that is taken, PRODUCTNA1 is tried next; from 10 on, eight bytes of
    // the name remain.
    for (int number = 1; isTaken(shortened); ++number) {
        const QString suffix = QString::number(number);
        shortened = cut(name, longestName - int(suffix.size())) + suffix;
    }
    return shortened;
}

DbaseField fieldFor(const Table &rows, const Field &column, const std::vector<DbaseField> &taken)
{
    DbaseField field{shortName(column.name, taken), column.kind, 1, 0};
    const Expr::Reader values = col(column.name).over(rows);
    if (column.kind == Kind::Date) {
        // dBase stores a date as eight digits, year, month and day, so the values need not be
        // looked at.
        field.width = 8;
        return field;
    }
    int whole = 1;
    for (int row = 0; row < rows.rowCount(); ++row) {
        const Value value = values.at(row);
        if (column.kind == Kind::Text) {
            // What the copy cannot hold is refused with its column named, never cut.
            const QString text = value.text();
            const std::optional<QByteArray> bytes = cp949::encode(text);
            if (!bytes || bytes->size() > longestText)
                throw Refusal(
                    "'" + column.name + "' 항목을 옮길 수 없습니다: " +
                    (bytes ? QString("%1바이트(한글 %2자)보다 깁니다.").arg(longestText).arg(longestText / 2)
                           : QString("CP949로 쓸 수 없는 글자가 있습니다.")) +
                    "\n" + text);
            field.width = std::max(int(bytes->size()), field.width);
            continue;
        }
        // The sign is removed before counting because the width below always reserves one place
        // for it.
        const QString digits = value.number().toString().remove('-');
        const qsizetype point = digits.indexOf('.');
        whole = std::max(whole, int(point < 0 ? digits.size() : point));
        // The lower bound keeps the most places found so far, and the upper one stops at eight.
        field.places = std::clamp(int(point < 0 ? 0 : digits.size() - point - 1), field.places, mostPlaces);
    }
    // Whole digits and places are the maxima of different rows: -1234.5 and 12.25 give 4 and 2, so
    // the width is 1 + 4 + 3 = 8, enough for -1234.50. With no rows it is 2.
    if (column.kind == Kind::Number)
        field.width = 1 + whole + (field.places > 0 ? field.places + 1 : 0); // with room for a sign
    return field;
}

} // namespace

QByteArray dbaseCopyOf(const Table &rows)
{
    std::vector<DbaseField> fields;
    // The fields gathered so far are passed along, so each shortened name is checked against the
    // earlier ones.
    for (const Field &column : rows.fields())
        fields.push_back(fieldFor(rows, column, fields));
    DbaseTable table(fields);
    fields = table.fields(); // as the file names them
    for (const TableRow &row : rows) {
        Record values;
        // Source and target columns are matched by position, since their names may differ by now.
        for (size_t column = 0; column < fields.size(); ++column)
            values.set(fields[column].name, row[rows.fields()[column].name]);
        table.append(values);
    }
    return table.content();
}

} // namespace jaje
