#pragma once

#include "platform/values/value.h"

#include <QStringList>

#include <vector>

namespace jaje {

struct TableName {
    QString table;
    QString foreignDatabase; // empty for the connection's own
};

struct ColumnDefinition {
    QString name;
    Kind kind = Kind::Text;
    int width = 0;            // characters of a text, all digits of a figure; 0 without a limit
    int places = -1;          // decimals of a figure; -1 where the engine keeps what it gets
    bool isCp949 = false;     // the width counts bytes, and other characters would be lost
    bool ignoresCase = false; // in the table's key
    bool isKey = false;
};

struct IndexDefinition {
    QString name;
    std::vector<ColumnDefinition> columns;
    bool isUnique = false;
};

struct TableDefinition {
    TableName name;
    std::vector<ColumnDefinition> columns;
    std::vector<IndexDefinition> indexes;
    bool isOutside = false; // another program's: made where it is missing, and otherwise left as it stands
};

const ColumnDefinition *findColumn(const std::vector<ColumnDefinition> &columns, QStringView name);

// The value as the column will hold it. Throws a Refusal where part of it would be lost.
Value fitted(const Value &value, const ColumnDefinition &column);

} // namespace jaje
