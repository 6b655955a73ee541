/*
 * Keeps a sorted copy of one local table with a current row, held as a position in that copy. Each
 * write goes to the file first; read then fetches the rows again and finds the current record by
 * its record number, since positions shift between reads. New rows are built inside append's
 * callback from the rows stored at that moment. Views follow through rowsRead and currentChanged.
 */
#include "frame/document_table.h"

#include "platform/values/text.h"

namespace jaje {
namespace documents {
namespace {

constexpr int mostOfADay = 99;

// Characters 9 and 10 as a number; a minus sign there leaves the last digit alone to count.
int sequenceOf(const QString &number)
{
    const QString sequence = number.mid(8, 2);
    return int(numericValue(sequence.startsWith(u'-') ? sequence.mid(1) : sequence).toInteger());
}

} // namespace

QString nextNumber(const Table &stored, QDate today)
{
    const QString day = today.toString("yyyyMMdd");
    int highest = 0;
    for (const TableRow row : stored) {
        // Only today's rows count: with 2024050103 and 2024050107 stored the next is 2024050108,
        // and gaps are not filled.
        if (const QString number = row["docuno"].text(); number.startsWith(day))
            highest = std::max(highest, sequenceOf(number));
    }
    if (highest >= mostOfADay)
        throw Refusal(QString("하루에 서류는 %1개까지만 만들 수 있습니다.").arg(mostOfADay), "확인");
    return day + zeroPadded(highest + 1, 2);
}

Table inHeldOrder(const Table &stored)
{
    return stored.orderBy({"docuno", DbaseTable::recordNumber});
}

std::optional<Record> lastRow(const Table &stored)
{
    if (stored.isEmpty())
        return std::nullopt;
    const Table held = inHeldOrder(stored);
    return held[held.rowCount() - 1].record();
}

} // namespace documents

void 데이타입력(DocumentTable &document, QDate today, const Record &alsoSet)
{
    document.append([&](const Table &stored) {
        // The last row is the one with the highest number, not necessarily the newest. Its line
        // number is counted on: 12 gives 13, an empty table starts at 1.
        const std::optional<Record> last = documents::lastRow(stored);
        Record row = copyOfRow(last.value_or(Record{}));
        row.set("docuno", documents::nextNumber(stored, today));
        if (stored.has(u"no"))
            row.set("no", last ? (*last)["no"].integer() + 1 : 1);
        return row.with(alsoSet);
    });
}

void copyToNextDocument(DocumentTable &document, QDate today)
{
    const std::optional<TableRow> current = document.currentRow();
    // Taken from the held rows before append, since the callback sees the file's rows but not
    // which one is current. Nothing here advances "no", unlike 데이타입력.
    const Record copy = current ? copyOfRow(current->record()) : Record{};
    document.append([&](const Table &stored) {
        return copy.with({{"docuno", documents::nextNumber(stored, today)}});
    });
}

DocumentTable::DocumentTable(Books &books, const char *table, QString reportName)
    : m_books(books), m_table(table), m_reportName(std::move(reportName))
{
    read();
}

std::optional<TableRow> DocumentTable::currentRow() const
{
    return m_current ? std::optional(m_rows[*m_current]) : std::nullopt;
}

std::optional<int> DocumentTable::currentRecord() const
{
    return m_current ? std::optional(m_rows[*m_current][DbaseTable::recordNumber].integer()) : std::nullopt;
}

QString DocumentTable::currentNumber() const
{
    return m_current ? m_rows[*m_current]["docuno"].text() : QString();
}

void DocumentTable::setCurrent(std::optional<int> row)
{
    if (row && (*row < 0 || *row >= m_rows.rowCount()))
        row.reset();
    // An unchanged position ends here without a signal, so a view that sets the row in answer to
    // currentChanged does not start another round.
    if (row == m_current)
        return;
    m_current = row;
    emit currentChanged();
}

void DocumentTable::read()
{
    // Must come before m_rows is replaced, because currentRecord looks up the old position in the
    // old rows.
    const std::optional<int> record = currentRecord();
    m_rows = documents::inHeldOrder(file().read());
    if (!m_order.isEmpty())
        m_rows = m_rows.orderBy({m_order, "docuno", DbaseTable::recordNumber});
    const std::optional<int> before = std::exchange(m_current, std::nullopt);
    if (record)
        m_current = m_rows.find(col(DbaseTable::recordNumber) == *record);
    // Rows and position agree before a listener runs. Only positions are compared below, so a
    // reread that changes just the current row's values emits rowsRead alone.
    emit rowsRead();
    if (m_current != before)
        emit currentChanged();
}

void DocumentTable::orderBy(const QString &column)
{
    m_order = column;
    read();
}

void DocumentTable::moveTo(std::optional<int> record)
{
    setCurrent(record ? m_rows.find(col(DbaseTable::recordNumber) == *record) : std::nullopt);
}

void DocumentTable::store(const Record &values)
{
    if (const std::optional<int> record = currentRecord()) {
        file().change([&](DbaseTable &stored) { stored.update(*record, values); });
        read();
    }
}

void DocumentTable::append(const std::function<Record(const Table &stored)> &make)
{
    int record = 0;
    // The record number is carried out, not a position, because read then sorts the new row into
    // its place.
    file().change([&](DbaseTable &stored) { record = stored.append(make(stored.rows())); });
    read();
    moveTo(record);
}

void DocumentTable::markDeleted(const std::function<bool(const TableRow &stored)> &chosen)
{
    file().change([&](DbaseTable &stored) {
        // The file's rows are judged here, not the held ones, which may be older.
        const Table rows = stored.rows();
        for (const TableRow row : rows) {
            if (chosen(row))
                stored.markDeleted(row[DbaseTable::recordNumber].integer());
        }
    });
    read();
}

} // namespace jaje
