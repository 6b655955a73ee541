/*
 * Runs shapelib over a byte array in memory, so that a dBase table can be checked, read, edited
 * and given back as bytes. Bytes that come in must pass isSound() before shapelib opens them.
 * readFields() then puts the columns into m_fields, which reading, lookup and encoding go by, so
 * it has to run again after a change of the columns. Edits go through the shapelib handle and may
 * wait there; content() closes and reopens it to get them into the bytes.
 */
#include "platform/dbase/dbase_table.h"

#include "platform/dbase/memory_hooks.h"
#include "platform/values/cp949.h"
#include "platform/values/text.h"

#include <QtEndian>

namespace jaje {
namespace {

// In the form "LDID/n" shapelib puts the code page into the header itself and needs no code page
// file beside the table.
constexpr char koreanCodePage[] = "LDID/121";
// No file has this name, but the open hook accepts only names that end in ".dbf".
constexpr char bufferName[] = "table.dbf";

// shapelib trusts the header; a cut file would otherwise read as one with fewer or garbled records.
bool isSound(const QByteArray &content)
{
    // The file header and each field entry take 32 bytes, and one more byte ends the entries, so
    // the smallest table with a column has a header of 65 bytes. The size is checked first because
    // the reads below need these bytes.
    constexpr int entrySize = 32;
    if (content.size() <= 2 * entrySize)
        return false;
    const qint64 records = qFromLittleEndian<quint32>(content.constData() + 4);
    const qint64 headerSize = qFromLittleEndian<quint16>(content.constData() + 8);
    const qint64 recordSize = qFromLittleEndian<quint16>(content.constData() + 10);
    // In 64 bits the product cannot overflow, whatever the header claims. It also keeps the header
    // inside the content, which the loop below relies on.
    if (headerSize <= 2 * entrySize || headerSize + records * recordSize > content.size())
        return false;
    // Starts at 1 for the deletion flag before each record. Columns of 10 and 8 bytes must thus
    // give a record size of 1 + 10 + 8 = 19; anything else would shift the cells.
    qint64 fieldSizes = 1;
    for (qint64 at = entrySize; at + entrySize <= headerSize && content[at] != '\r'; at += entrySize) {
        if (content[at] == '\0' || content[at + 16] == '\0')
            return false;
        fieldSizes += quint8(content[at + 16]);
    }
    return fieldSizes > 1 && fieldSizes == recordSize;
}

char typeLetter(Kind kind)
{
    return kind == Kind::Text ? 'C' : kind == Kind::Number ? 'N' : 'D';
}

// Gives the bytes to store for a value, or throws when they do not fit; nothing is cut or rounded
// to make room.
QByteArray encoded(const Value &value, const DbaseField &field)
{
    if (field.kind == Kind::Date)
        return value.date().toString("yyyyMMdd").toLatin1();
    if (field.kind == Kind::Number) {
        // With a width of 8 and 2 places, the point and places take 3, so the error names 8 - 3 =
        // 5 characters as the room before the point.
        const QByteArray digits = value.number().toString(field.places).toLatin1();
        if (digits.size() > field.width)
            throw figureTooLarge(digits, field.width - (field.places > 0 ? field.places + 1 : 0));
        return digits.rightJustified(field.width);
    }
    // Trailing blanks go first, so that they cannot make a text too long. The width counts CP949
    // bytes: a Hangul syllable takes two, so five of them fill a column of 10.
    const QString text = withoutTrailingBlanks(value.text());
    const QByteArray bytes = cp949::encodeOrRefuse(text);
    if (bytes.size() > field.width)
        throw textTooLong(text, field.width, true);
    return bytes;
}

void check(bool succeeded, const QString &step, Place place = Place::here())
{
    if (!succeeded)
        throw Failure(Fault::UnwritableFile, "표를 고칠 수 없습니다.", step, place);
}

} // namespace

// The buffer points at bytes, so bytes must be declared before it and a File must stay where it
// is. The destructor closes the handle while both still exist, since closing may write to them.
struct DbaseTable::File {
    explicit File(QByteArray content) : bytes(std::move(content)) { buffer.open(QIODevice::ReadWrite); }
    ~File() { DBFClose(handle); }

    void open()
    {
        // The hooks are made right before the call because they lead the next open on this thread
        // to this buffer. shapelib keeps its own copy of them.
        SAHooks hooks = hooksOver(buffer);
        handle = DBFOpenLL(bufferName, "rb+", &hooks);
    }

    QByteArray bytes;
    QBuffer buffer{&bytes};
    DBFHandle handle = nullptr;
};

DbaseTable::DbaseTable(const std::vector<DbaseField> &fields) : m_file(std::make_unique<File>(QByteArray()))
{
    SAHooks hooks = hooksOver(m_file->buffer);
    m_file->handle = DBFCreateLL(bufferName, koreanCodePage, &hooks);
    for (const DbaseField &field : fields)
        addField(field);
}

DbaseTable::DbaseTable(QByteArray content, const QString &path, Place place)
    : m_file(std::make_unique<File>(std::move(content))), m_path(path)
{
    if (isSound(m_file->bytes))
        m_file->open();
    // The handle is null both when isSound() refused the bytes and when shapelib could not open
    // them.
    if (!m_file->handle)
        throw Failure(Fault::DamagedFile, "표 파일이 손상되었습니다: " + path, "열기 " + path, place);
    readFields();
}

DbaseTable::~DbaseTable() = default;

void DbaseTable::readFields()
{
    m_fields.resize(DBFGetFieldCount(m_file->handle));
    for (int index = 0; index < int(m_fields.size()); ++index) {
        DbaseField &field = m_fields[index];
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        DBFGetFieldInfo(m_file->handle, index, name, &field.width, &field.places);
        const char type = DBFGetNativeFieldType(m_file->handle, index);
        field.name = cp949::decode(QByteArray(name));
        // Types other than N, F and D are read as text, so that their cells show as they are
        // stored.
        field.kind = type == 'N' || type == 'F' ? Kind::Number : type == 'D' ? Kind::Date : Kind::Text;
        field.places = std::min(field.places, Decimal::maxPlaces);
    }
}

Table DbaseTable::rows() const
{
    const std::vector<DbaseField> &stored = m_fields;
    std::vector<Field> columns;
    columns.reserve(stored.size() + 1);
    for (const DbaseField &field : stored)
        columns.push_back({field.name, field.kind});
    columns.push_back({recordNumber, Kind::Number});

    Table rows(columns);
    // Deleted records are skipped but still counted: with records 0, 1 and 2 and 1 deleted, the
    // rows carry the numbers 0 and 2.
    for (int record = 0; record < DBFGetRecordCount(m_file->handle); ++record) {
        if (DBFIsRecordDeleted(m_file->handle, record))
            continue;
        // The raw record, because shapelib's own readers drop leading blanks and go through double.
        const char *cell = DBFReadTuple(m_file->handle, record) + 1;
        std::vector<Value> values;
        // The cells lie end to end after the one byte of the deletion flag: widths 10 and 8 put
        // them at 1 and 11. A null byte ends a cell early, but the step to the next is still the
        // full width.
        for (const DbaseField &field : stored) {
            values.emplace_back(
                withoutTrailingBlanks(cp949::decode({cell, qsizetype(qstrnlen(cell, field.width))})));
            cell += field.width;
        }
        values.emplace_back(record);
        rows.appendValues(values);
    }
    return rows;
}

int DbaseTable::recordCount() const
{
    return DBFGetRecordCount(m_file->handle);
}

// The first column that matches wins. A missing one throws, so callers use the index unchecked.
int DbaseTable::indexOf(const QString &name) const
{
    const std::vector<DbaseField> &stored = m_fields;
    const auto found =
        std::ranges::find_if(stored, [&](const DbaseField &f) { return sameName(f.name, name); });
    if (found == stored.end()) // in a file, damaged or made by another program
        throw Failure(Fault::UnknownName,
                      "표에 '" + name + "' 항목이 없습니다." + (m_path.isEmpty() ? QString() : u' ' + m_path),
                      name);
    return int(found - stored.begin());
}

void DbaseTable::requireRecord(int record) const
{
    if (record < 0 || record >= DBFGetRecordCount(m_file->handle) ||
        DBFIsRecordDeleted(m_file->handle, record))
        throw Refusal("다른 곳에서 이미 삭제된 자료입니다.");
}

int DbaseTable::append(const Record &values)
{
    // The count is the number of the next record, and writing there adds it. The blanks also mean
    // "not deleted" in the flag, and they stay in the columns that the values do not name.
    const int record = DBFGetRecordCount(m_file->handle);
    QByteArray blank(m_file->handle->nRecordLength, ' ');
    check(DBFWriteTuple(m_file->handle, record, blank.data()), "레코드 추가");
    update(record, values);
    return record;
}

void DbaseTable::update(int record, const Record &values)
{
    requireRecord(record);
    // Columns not named keep their content, and shapelib fills a shorter value up with blanks.
    // Cells are written one after another, so a refusal leaves the earlier ones changed in memory.
    for (const auto &[name, value] : values) {
        const int index = indexOf(name);
        QByteArray bytes = encoded(value, m_fields[index]);
        check(DBFWriteAttributeDirectly(m_file->handle, record, index, bytes.data()), name);
    }
}

void DbaseTable::markDeleted(int record)
{
    requireRecord(record);
    // Only the flag changes; the record keeps its place, and so the others their numbers, until
    // pack().
    check(DBFMarkRecordDeleted(m_file->handle, record, true), "레코드 삭제");
}

int DbaseTable::pack()
{
    constexpr int recordsAt = 4;
    constexpr int flagsAt = 28;
    constexpr char hasStructuralIndex = 0x01;
    constexpr char endOfFile = 0x1a;
    // This comes first: it brings waiting edits into the bytes and replaces the handle that the
    // lines below use.
    QByteArray bytes = content();
    if (bytes[flagsAt] & hasStructuralIndex)
        throw Refusal("색인 파일이 딸린 표는 정리할 수 없습니다: " + m_path);
    const int headerSize = m_file->handle->nHeaderLength;
    const int recordSize = m_file->handle->nRecordLength;
    const int records = DBFGetRecordCount(m_file->handle);
    QByteArray packed = bytes.left(headerSize);
    for (int record = 0; record < records; ++record) {
        // The cast comes before the product, so that a large table does not overflow an int.
        if (!DBFIsRecordDeleted(m_file->handle, record))
            packed += bytes.mid(headerSize + qsizetype(record) * recordSize, recordSize);
    }
    // With a header of 65, records of 11 and two kept, (87 - 65) / 11 = 2. The header must be
    // given this count, as shapelib reads it from there.
    const int kept = int((packed.size() - headerSize) / recordSize);
    qToLittleEndian<quint32>(quint32(kept), packed.data() + recordsAt);
    packed += endOfFile;
    // The old handle is closed before the bytes are replaced; closed later, it could write its
    // header over the packed ones.
    DBFClose(m_file->handle);
    m_file->bytes = packed;
    m_file->open();
    return records - kept;
}

void DbaseTable::addField(const DbaseField &field)
{
    const QByteArray name = cp949::encodeOrRefuse(field.name);
    // A date takes the eight digits that encoded() writes, whatever width was asked for.
    const int width = field.kind == Kind::Date ? 8 : field.width;
    // The length is checked here in encoded bytes, because shapelib would cut a longer name
    // silently.
    check(name.size() <= XBASE_FLDNAME_LEN_WRITE &&
              DBFAddNativeFieldType(m_file->handle, name, typeLetter(field.kind), width, field.places) >= 0,
          "항목 추가 " + field.name);
    readFields();
}

void DbaseTable::widenField(const QString &name, int width)
{
    const int index = indexOf(name);
    const DbaseField field = m_fields[index];
    // A column that is wide enough already is left alone, so this never narrows one.
    if (field.width < width)
        check(DBFAlterFieldDefn(m_file->handle, index, cp949::encodeOrRefuse(field.name),
                                typeLetter(field.kind), width, field.places),
              "항목 넓히기 " + name);
    readFields();
}

// Nothing obtained from the old handle, such as a pointer to a record, may be used after this
// call.
QByteArray DbaseTable::content()
{
    DBFClose(m_file->handle); // nothing else makes shapelib write its last record and the header
    m_file->open();
    return m_file->bytes;
}

Record copyOfRow(const Record &row)
{
    Record copy;
    for (const auto &[column, value] : row) {
        // append() looks up each name among the stored columns, where the record number is not
        // one.
        if (column != DbaseTable::recordNumber)
            copy.set(column, value);
    }
    return copy;
}

} // namespace jaje
