#pragma once

#include "platform/table/table.h"

#include <optional>

// Which rows a pick list offers for the text of a box, and on which row it opens.
namespace jaje {

struct Found {
    Table rows;
    std::optional<int> current; // none in an empty list

    static Found onFirst(Table rows);
};

// A list of codes with names, such as the suppliers or the items.
struct CodeList {
    QString code;
    QString name;
    int length; // a text that begins with this many zeros or nines lists every row
};

// Digits are the beginning of a code, anything else part of a name; blanks around the text don't count.
Found searchCodes(const Table &rows, const CodeList &list, const QString &text);

// 거래처코드, 거래처명칭 and 운반거리 of the sales customers whose name holds the text, by name.
Table customersNamed(const Table &pdrt110, const QString &text);

} // namespace jaje
