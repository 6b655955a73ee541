#pragma once

#include <QByteArray>
#include <QtEndian>

#include <bit>
#include <concepts>

namespace jaje {

// The records of an Excel 5 stream. Each is a type, a length and little-endian fields.
class Biff
{
public:
    enum Type : quint16 {
        End = 0x000A,
        Font = 0x0031,
        BookWindow = 0x003D,
        CodePage = 0x0042,
        ColumnInfo = 0x007D,
        SheetEntry = 0x0085,
        CellFormat = 0x00E0,
        Dimensions = 0x0200,
        Number = 0x0203,
        Label = 0x0204,
        SheetWindow = 0x023E,
        Style = 0x0293,
        NumberFormat = 0x041E,
        Begin = 0x0809,
    };

    // An int is a 16-bit field, as most are; other fields take the size of their type.
    template <typename... Fields>
    void add(Type type, const Fields &...fields)
    {
        put(int(type));
        const qsizetype lengthAt = m_bytes.size();
        put(0);
        (put(fields), ...);
        qToLittleEndian(quint16(m_bytes.size() - lengthAt - 2), m_bytes.data() + lengthAt);
    }

    const QByteArray &bytes() const { return m_bytes; }

private:
    template <std::unsigned_integral Whole>
    void put(Whole number)
    {
        const Whole stored = qToLittleEndian(number);
        m_bytes.append(reinterpret_cast<const char *>(&stored), sizeof stored);
    }
    void put(int number) { put(quint16(number)); }
    void put(double number) { put(std::bit_cast<quint64>(number)); }
    void put(const QByteArray &bytes) { m_bytes.append(bytes); }

    QByteArray m_bytes;
};

} // namespace jaje
