/*
 * Finds, creates and changes the row of SEO that holds a report's approval boxes, and turns it
 * into the variables that the layouts print. Reading can write too: approvalRow, and through it
 * gul, appends a row for a report name that has none. Lookup and append happen inside one change
 * of the table, so that nothing comes between them.
 */
#include "frame/approval.h"

#include "workstation/local_tables.h"

namespace jaje {
namespace {

std::optional<Record> findRow(const Table &rows, const QString &reportName)
{
    // Both sides are trimmed, so blanks around a name do not lead to a second row.
    const auto found = rows.find(trimmed("seo") == reportName.trimmed());
    return found ? std::optional(rows[*found].record()) : std::nullopt;
}

Record findOrAppendRow(DbaseTable &table, const QString &reportName, bool copiesTheLast = false)
{
    const Table rows = table.rows();
    if (!findRow(rows, reportName)) {
        if (copiesTheLast && !rows.isEmpty())
            table.append(copyOfRow(rows[rows.rowCount() - 1].record()).set("seo", reportName));
        else
            table.append({{"seo", reportName},
                          {"no1", 3},
                          {"man1", "담  당"},
                          {"man2", "대  리"},
                          {"man3", "실  장"}});
    }
    // Read back from the table rather than built here, because storeApproval needs the record
    // number of a row just appended.
    return findRow(table.rows(), reportName).value();
}

Record rowOf(Books &books, const QString &reportName, bool copiesTheLast)
{
    const DbaseFile file = localTable(books, local::SEO);
    std::optional<Record> row = findRow(file.read(), reportName);
    if (!row) // looked for again under the lock: another workstation may be printing too
        file.change([&](DbaseTable &table) { row = findOrAppendRow(table, reportName, copiesTheLast); });
    return *row;
}

int boxCount(const Value &no1)
{
    if (no1.number() < 0 || no1.number() > mostApprovalBoxes)
        throw Refusal("결재 칸수는 0에서 7까지 입력할 수 있습니다.", "확인");
    return no1.integer();
}

} // namespace

Record approvalRow(Books &books, const QString &reportName)
{
    return rowOf(books, reportName, false);
}

Record printSettingsRow(Books &books, const QString &reportName)
{
    return rowOf(books, reportName, true);
}

void storeApproval(Books &books, const QString &reportName, const Record &changes)
{
    // Checked before the table is changed, so a refused count leaves no new row behind.
    if (const Value *count = changes.find(u"no1"))
        boxCount(*count);
    localTable(books, local::SEO).change([&](DbaseTable &table) {
        table.update(findOrAppendRow(table, reportName)[DbaseTable::recordNumber].integer(), changes);
    });
}

Record approvalVariables(Books &books, const QString &reportName)
{
    const Record row = approvalRow(books, reportName);
    // The stored count is checked as well, since it decides how many of the man columns are read.
    const int boxes = boxCount(row["no1"]);
    Record variables{{"yang1", row["seono"]}, {"결재칸수", boxes}};
    for (int box = 1; box <= boxes; ++box)
        variables.set(approvalVariable(boxes, box), row["man" + QString::number(box)]);
    return variables;
}

void gul(Workstation &ws, const QString &reportName)
{
    ws.approval = ws.approval.with(approvalVariables(ws, reportName));
}

QString approvalVariable(int boxes, int box)
{
    // The tens hold the number of boxes and the units count down from it: of three boxes the first
    // is 결재33, the second 결재32 and the last 결재31.
    return "결재" + QString::number(boxes * 10 + boxes - box + 1);
}

} // namespace jaje
