#include "frame/approval.h"

#include "workstation/local_tables.h"

namespace jaje {
namespace {

std::optional<Record> findRow(const Table &rows, const QString &reportName)
{
    const auto found = rows.find(trimmed("seo") == reportName.trimmed());
    return found ? std::optional(rows[*found].record()) : std::nullopt;
}

Record findOrAppendRow(DbaseTable &table, const QString &reportName)
{
    if (!findRow(table.rows(), reportName))
        table.append(
            {{"seo", reportName}, {"no1", 3}, {"man1", "담  당"}, {"man2", "대  리"}, {"man3", "실  장"}});
    return findRow(table.rows(), reportName).value();
}

int boxCount(const Value &no1)
{
    if (no1.number() < 0 || no1.number() > mostApprovalBoxes)
        throw Refusal("결재 칸수는 0에서 7까지 입력할 수 있습니다.", "확인");
    return no1.integer();
}

} // namespace

Record approvalRow(Workstation &ws)
{
    const DbaseFile file = localTable(ws, local::SEO);
    std::optional<Record> row = findRow(file.read(), ws.finame);
    if (!row) // looked for again under the lock: another workstation may be printing too
        file.change([&](DbaseTable &table) { row = findOrAppendRow(table, ws.finame); });
    return *row;
}

void storeApproval(Workstation &ws, const Record &changes)
{
    if (const Value *count = changes.find(u"no1"))
        boxCount(*count);
    localTable(ws, local::SEO).change([&](DbaseTable &table) {
        table.update(findOrAppendRow(table, ws.finame)[DbaseTable::recordNumber].integer(), changes);
    });
}

void gul(Workstation &ws)
{
    const Record row = approvalRow(ws);
    const int boxes = boxCount(row["no1"]);
    ws.approval.set("yang1", row["seono"]).set("결재칸수", boxes);
    for (int box = 1; box <= boxes; ++box)
        ws.approval.set(approvalVariable(boxes, box), row["man" + QString::number(box)]);
}

QString approvalVariable(int boxes, int box)
{
    return "결재" + QString::number(boxes * 10 + boxes - box + 1);
}

} // namespace jaje
