#include "production/log_rows.h"

namespace jaje {
namespace {

// The mass that a new line assumes for an aggregate whose mass the line it copies does not know.
constexpr int assumedUnitMass = 1500;

constexpr std::array unitMasses{"U2", "U4", "U19", "U13", "US", "US1", "US2"};

} // namespace

void yun_input1(DocumentTable &log)
{
    const std::optional<int> record = log.currentRecord();
    if (!record)
        return;
    log.append([&](const Table &stored) {
        // The line as it now stands in the file, which another window may have changed since it was read.
        const std::optional<int> at = stored.find(col(DbaseTable::recordNumber) == *record);
        if (!at)
            throw Refusal("이어 입력할 줄이 다른 곳에서 지워졌습니다.", "확인");
        const Record current = stored[*at].record();
        Record line = copyOfRow(current).set("no", current["no"].integer() + 1);
        for (const char *mass : unitMasses) {
            if (current[mass].number().isZero())
                line.set(mass, assumedUnitMass);
        }
        return line;
    });
}

} // namespace jaje
