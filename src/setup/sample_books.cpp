#include "setup/sample_books.h"

#include "platform/secrets/key_store.h"
#include "platform/sql/transaction.h"
#include "setup/sample_analysis.h"
#include "setup/sample_asphalt.h"
#include "setup/sample_older.h"
#include "setup/sample_production.h"
#include "setup/sample_quality.h"
#include "setup/sample_sales.h"

namespace jaje {
namespace {

bool isEmpty(Connection &server, const QString &table)
{
    return server.read(Select(table).column({"rows", Kind::Number}, "COUNT(*)"))[0]["rows"].isBlank();
}

// Where the key store can neither give nor keep one, the sample laboratory has no password.
std::optional<QByteArray> sampleDriveKey(const Settings &settings)
{
    try {
        return boxKey(KeyStore{}, settings.driveKeyEntry, Settings::driveKeyVariable);
    } catch (const Failure &) {
        return std::nullopt;
    }
}

} // namespace

bool makeSampleBooks(const SampleBooks &books, const Settings &settings, Connection &materials,
                     Connection &sales, Connection &shipping)
{
    for (const char *table : {"jego110", "jego120", "JEGO210", "kind1", "kind2"}) {
        if (!isEmpty(materials, table))
            return false;
    }
    SampleRandom random(std::uint64_t(books.slips));
    const SampleMasters masters = makeSampleMasters(books.slips, random);

    Transaction salesTransaction(sales);
    Transaction shippingTransaction(shipping);
    Transaction transaction(materials);
    storeSampleMasters(materials, sales, masters, random);
    storeSampleRebarMapping(materials, masters);
    if (settings.engine != Engine::SqlServer) // there the sister firm's tables are its own
        storeSampleProduction(shipping, settings.sisterSalesDatabase, settings.sisterShippingDatabase,
                              books.today, random);
    storeSampleSlips(materials, masters, books.slips, books.today, random, books.progress);
    // The books were in use from their first slip on, so that the ledgers count every one, and from the
    // first sale at the latest, so that what the customers owe is carried over a year's end.
    const Table first = materials.read(Select("JEGO210").column({"first", Kind::Date}, "MIN(K21_DATE)"));
    const QDate firstSlip = first[0]["first"].date();
    const QDate firstSale = firstSampleSale(books.today);
    materials.update("fday", {{"sday", firstSlip.isValid() ? std::min(firstSlip, firstSale) : firstSale}},
                     "1 = 1");
    storeSampleSales(sales, books.slips, books.today, random);
    storeSampleCellMap(books.directory, masters);
    storeSampleFirm(books.directory);
    storeSampleQuality(books.directory, books.today, random);
    storeSampleOlderTables(books.directory, masters, books.today, sampleDriveKey(settings), random);
    storeSampleAnalysis(books.directory, materials, sales, books.today);
    storeSampleAsphalt(books.directory, books.today);
    storeSampleWeighings(books.directory, settings.scaleDataSource, masters, books.today, random);
    transaction.commit();
    shippingTransaction.commit();
    salesTransaction.commit();
    return true;
}

} // namespace jaje
