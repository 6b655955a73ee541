#pragma once

#include "workstation/local_tables.h"

namespace jaje {

// A small code table of the older documents: people, sampling places or delivery destinations.
struct CodeTable {
    const char *table;
    const char *nameColumn;
    // Destinations keep the width of their highest code; the others four digits.
    bool widthOfHighest = false;
};

namespace codeTables {
inline const CodeTable MAN{local::MAN, "NAME"};
inline const CodeTable SANJI{local::SANJI, "NAME"};
inline const CodeTable GORAE{local::GORAE, "GONAME", true};
} // namespace codeTables

enum class CodeOrder { Stored, Code, Name };

// The entries in that order; names in dictionary order, which is that of the syllables.
Table codeEntries(Books &books, const CodeTable &codes, CodeOrder order);
// The name of the entry with this code, without trailing blanks; empty when there is none.
QString nameOfCode(const Table &entries, const CodeTable &codes, const QString &code);
// The code after the highest; "0001" in an empty table. Refused where the code would outgrow its column.
QString nextCode(const Table &stored, const CodeTable &codes);

// Removes for good the entries without a name and those deleted earlier. An account that may only look
// leaves the table as it is.
void packBlankNames(Books &books, const CodeTable &codes);
// A new entry with the next code, taken under the table's lock, and a blank name.
QString addCodeEntry(Books &books, const CodeTable &codes);
// The entry of this code, if there is one.
void renameCodeEntry(Books &books, const CodeTable &codes, const QString &code, const QString &name);
void removeCodeEntry(Books &books, const CodeTable &codes, const QString &code);

} // namespace jaje
