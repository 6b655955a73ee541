#include "setup/dry_run.h"

#include "setup/schema.h"
#include "setup/server_tables.h"

namespace jaje {

QStringList newBooksScript(const Settings &settings, const QString &directory)
{
    const Dialect &dialect = Dialect::of(settings.engine);
    QStringList script;
    const auto inDatabase = [&](Database database) {
        script << "-- " + settings.addressOf(database, directory, {}).database;
    };
    const auto add = [&](const QString &statement) {
        if (!statement.isEmpty())
            script << statement + u';';
    };
    const auto tables = [&](const std::vector<TableDefinition> &definitions) {
        for (const TableDefinition &table : definitions)
            add(dialect.createTable(table));
    };
    const auto indexes = [&](const std::vector<TableDefinition> &definitions) {
        for (const TableDefinition &table : definitions) {
            for (const IndexDefinition &index : table.indexes)
                add(dialect.createIndex(table.name.table, index));
        }
    };

    // In the order of install(), whose tables these are.
    const std::vector<TableDefinition> sales = readSchema("sales");
    inDatabase(Database::Sales);
    tables(sales);
    indexes(sales);
    if (settings.engine != Engine::SqlServer) {
        inDatabase(Database::Shipping);
        for (const auto &[name, schema] : {std::pair{settings.sisterSalesDatabase, "sister_sales"},
                                           {settings.sisterShippingDatabase, "sister_shipping"}}) {
            if (settings.engine == Engine::PostgreSql)
                add(sisterSchema(name).text(dialect));
            std::vector<TableDefinition> sister = readSchema(schema);
            for (TableDefinition &table : sister)
                table.name.foreignDatabase = name;
            tables(sister);
        }
    }
    const std::vector<TableDefinition> materials = readSchema("materials");
    inDatabase(Database::Materials);
    tables(materials);
    indexes(materials);
    return script;
}

} // namespace jaje
