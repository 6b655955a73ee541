/*
 * Parses the input as a table in memory, changes it, then parses the changed content again; a
 * Failure or Refusal at any step is an accepted outcome.
 */
#include "platform/dbase/dbase_table.h"

// A dBase file as the program reads and changes it.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace jaje;
    try {
        DbaseTable table(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)), "fuzz.dbf");
        const Table rows = table.rows();
        const std::vector<DbaseField> fields = table.fields();
        // front() and back() below need at least one field.
        if (!fields.empty()) {
            const int record = table.append({{fields.front().name, Value("1")}});
            table.markDeleted(record);
            // One past the width read before the append: 10 becomes 11.
            table.widenField(fields.back().name, fields.back().width + 1);
        }
        DbaseTable(table.content(), "fuzz.dbf").rows();
    } catch (const Failure &) {
    } catch (const Refusal &) {
    }
    return 0;
}
