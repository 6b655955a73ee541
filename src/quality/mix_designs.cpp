/*
 * Reads a series text as a number for storing, comparing and looking up designs, so "1", "001" and
 * a blank all lead to the same series. A design's printed type text is built here too.
 */
#include "quality/mix_designs.h"

#include "platform/values/text.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

Decimal seriesNumber(const QString &series)
{
    return isBlank(series) ? Decimal(1) : numericValue(series);
}

} // namespace

QString seriesKey(const QString &series)
{
    return zeroPadded(seriesNumber(series).toInteger(), 3);
}

bool sameSeries(const QString &a, const QString &b)
{
    return seriesNumber(a) == seriesNumber(b);
}

std::optional<Record> findDesign(Books &books, const QString &series, Decimal code)
{
    const Table designs = localTable(books, local::mdesign).read();
    for (const TableRow design : designs) {
        if (sameSeries(design["msx"].text(), series) && design["code"].number() == code)
            return design.record();
    }
    return std::nullopt;
}

QString con_type(const Record &design)
{
    constexpr int centimetresBelow = 25;
    const Decimal slump = design["slmp"].number();
    // A slump of 15 is below 25 and prints as 150, while 180 is taken as millimetres already and
    // stays 180.
    return design["gmax"].text() + "-" + numberText(design["hcgd"].number(), 4, 1) + "-" +
           numberText(slump < centimetresBelow ? slump * 10 : slump, 3, 0);
}

} // namespace jaje
