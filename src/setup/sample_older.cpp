#include "setup/sample_older.h"

#include "platform/files/files.h"
#include "platform/secrets/secret_box.h"
#include "workstation/local_tables.h"

namespace jaje {
namespace {

constexpr int mostItems = 200; // the older tables held the firm's everyday materials, not every item

QString month(const char *field, int number)
{
    return field + QString::number(number).rightJustified(2, u'0');
}

void storeItems(const QString &directory, const SampleMasters &masters, QDate today, SampleRandom &random)
{
    DbaseFile(locate(directory, "DAT/JEGO110.dbf")).change([&](DbaseTable &items) {
        for (size_t place = 0; place < masters.items.size() && place < size_t(mostItems); ++place) {
            const SampleItem &item = masters.items[place];
            const Decimal opening = random.figure(0, 500, 2);
            Record row{{"K1_CODE", item.code},
                       {"K1_INVEN", item.name},
                       {"K1_QTY00", opening},
                       {"k1_i_qty00", opening},
                       {"k1_o_qty00", Decimal()}};
            for (int number = 1; number <= today.month(); ++number) {
                const Decimal in = random.figure(0, 900, 2);
                row.set(month("K1_I_QTY", number), in);
                row.set(month("K1_O_QTY", number), in - std::min(random.figure(0, 100, 2), in));
            }
            items.append(row);
        }
        if (items.recordCount() > 2) // a record the tables still carry, which a closing leaves alone
            items.markDeleted(2);
    });
}

void storePartners(const QString &directory, const SampleMasters &masters, QDate today, SampleRandom &random)
{
    DbaseFile(locate(directory, "DAT/JEGO120.dbf")).change([&](DbaseTable &partners) {
        for (const SamplePartner &supplier : masters.suppliers) {
            Record row{{"K2_CODE", supplier.code},
                       {"K2_COMPANY", supplier.name},
                       {"K2_MISU00", random.between(0, 300) * 10000}};
            for (int number = 1; number <= today.month(); ++number) {
                const int bought = random.chance(70) ? random.between(10, 900) * 10000 : 0;
                row.set(month("K2_O_QTY", number), bought == 0 ? Decimal() : random.figure(1, 400, 2));
                row.set(month("K2_O_AMT", number), bought);
                row.set(month("K2_I_AMT", number), bought / 100 * random.between(80, 100));
            }
            partners.append(row);
        }
    });
}

void storeDrives(const QString &directory, const std::optional<QByteArray> &key, SampleRandom &random)
{
    DbaseFile(locate(directory, local::drive)).change([&](DbaseTable &drives) {
        drives.append(
            {{"종류", "사무실"}, {"이름", "OFFICE1"}, {"drive", "H"}, {"drive1", "TJAJE"}, {"조회", "N"}});
        drives.append(
            {{"종류", "사무실"}, {"이름", "OFFICE2"}, {"drive", "I"}, {"drive1", "TJAJE"}, {"조회", "N"}});
        drives.append({{"종류", "시험실"},
                       {"이름", "LAB1"},
                       {"drive", "J"},
                       {"drive1", "DATA"},
                       {"조회", "N"},
                       {"id", key ? "lab" : ""},
                       {"pw", key ? protect(digits(random, 8), *key) : QString()}});
    });
}

} // namespace

void storeSampleOlderTables(const QString &directory, const SampleMasters &masters, QDate today,
                            const std::optional<QByteArray> &driveKey, SampleRandom &random)
{
    storeItems(directory, masters, today, random);
    storePartners(directory, masters, today, random);
    storeDrives(directory, driveKey, random);
}

} // namespace jaje
