/*
 * Loads a small fixed product range with its rebar figures and a month of random production, and
 * points the rebar slots of the materials database at sample items. The tables meet on the product
 * code: one list feeds the figures, the specifications and the daily rows, so a product is added
 * in one place. storeSampleRebarMapping is separate and takes its items and workshop from the
 * masters.
 */
#include "setup/sample_production.h"

namespace jaje {
namespace {

constexpr int productionDays = 30;
const QString rebarSizes[] = {"10", "13", "16", "19", "22", "25", "29"};

struct Product {
    QString code;
    QString name;
    std::vector<std::pair<int, Decimal>> rebar; // place among the sizes, kilograms a piece
};

// A paving block needs no rebar; the last product has no rebar figures at all yet.
const std::vector<Product> products{
    {"HP0600", "흄관 D600", {{0, Decimal::scaled(84, 1)}, {1, Decimal::scaled(32, 1)}}},
    {"HP0900", "흄관 D900", {{0, Decimal::scaled(126, 1)}, {1, Decimal::scaled(71, 1)}}},
    {"HP1200", "흄관 D1200", {{1, Decimal::scaled(185, 1)}, {2, Decimal::scaled(96, 1)}}},
    {"UF0300", "U형측구 300×300", {{0, Decimal::scaled(41, 1)}}},
    {"UF0500", "U형측구 500×500", {{0, Decimal::scaled(63, 1)}, {1, Decimal::scaled(28, 1)}}},
    {"LF0200", "L형측구 200", {{0, Decimal::scaled(22, 1)}}},
    {"MH0900", "맨홀 D900", {{1, Decimal::scaled(154, 1)}, {2, Decimal::scaled(88, 1)}}},
    {"MH1200", "맨홀 D1200", {{2, Decimal::scaled(213, 1)}, {3, Decimal::scaled(117, 1)}}},
    {"BX1010", "PC암거 1000×1000", {{2, Decimal::scaled(402, 1)}, {3, Decimal::scaled(268, 1)}, {4, 12}}},
    {"BX2020",
     "PC암거 2000×2000",
     {{3, 61}, {4, Decimal::scaled(485, 1)}, {5, 37}, {6, Decimal::scaled(224, 1)}}},
    {"RW1500", "옹벽블럭 H1500", {{1, Decimal::scaled(135, 1)}, {2, Decimal::scaled(97, 1)}, {4, 8}}},
    {"BB0608", "보도블럭 60T", {}},
    {"CT0300", "집수정 300", {{0, Decimal::scaled(36, 1)}}},
    {"SB0450", "신형 측구 450", {}},
};

Table productFigures()
{
    std::vector<Field> fields{{"제품코드"}};
    for (const QString &size : rebarSizes)
        fields.push_back({"철근량" + size, Kind::Number});
    Table figures(fields);
    for (const Product &product : products) {
        // The last product gets no row here, while BB0608, which needs no rebar, has a row with no
        // figure set. A product added at the end of the list takes over this role from SB0450.
        if (product.code == products.back().code)
            continue;
        Record row{{"제품코드", product.code}};
        // HP0600 has places 0 and 1, which fill 철근량10 and 철근량13; its other sizes stay unset.
        for (const auto &[size, kilograms] : product.rebar)
            row.set("철근량" + rebarSizes[size], kilograms);
        figures.append(row);
    }
    return figures;
}

Table specifications()
{
    Table rows({{"d14_code"}, {"d14_name"}, {"단위"}, {"출하량", Kind::Number}});
    for (const Product &product : products)
        rows.appendValues({product.code, product.name, "본", 0});
    return rows;
}

Table production(QDate today, SampleRandom &random)
{
    Table rows({{"date", Kind::Date},
                {"bcode"},
                {"bhap"},
                {"ye", Kind::Number},
                {"ch", Kind::Number},
                {"ye_m", Kind::Number},
                {"ch_m", Kind::Number},
                {"법인코드"},
                {"공장코드"}});
    // Today counts among the 30 days, hence the 1: the run starts 29 days back.
    for (QDate day = today.addDays(1 - productionDays); day <= today; day = day.addDays(1)) {
        if (day.dayOfWeek() == Qt::Sunday)
            continue;
        for (const Product &product : products) {
            // The second chance is drawn only when the first fails, so of 100 products and days
            // about 45 go to 105, 11 to 201 and 44 get no row.
            const bool isOurs = random.chance(45);
            if (!isOurs && !random.chance(20))
                continue;
            const int planned = random.between(2, 12) * 5;
            // Planned is 10 to 60 and each reduction at most 5, so no figure falls below zero: 10
            // planned can give 5 made and 0 in ch.
            const int made = planned - random.between(0, 5);
            rows.appendValues({day, product.code, "표준", planned, made - random.between(0, 5), made, made,
                               isOurs ? "105" : "201", "001"});
        }
    }
    return rows;
}

} // namespace

void storeSampleProduction(Connection &shipping, const QString &salesDatabase,
                           const QString &shippingDatabase, QDate today, SampleRandom &random)
{
    shipping.load({"제품별자재량", salesDatabase}, productFigures());
    shipping.load({"pdrt140", salesDatabase}, specifications());
    shipping.load({"s_yejung", shippingDatabase}, production(today, random));
}

void storeSampleRebarMapping(Connection &materials, const SampleMasters &masters)
{
    const QString rebarSlots[] = {"g1", "g2", "g3", "g4", "s1", "s2", "s3"};
    Record mapping;
    // Slot and size go by the same place, g1 for the first entry of masters.rebar to s3 for the
    // seventh, so that list needs seven entries, each a place in items.
    for (int size = 0; size < int(std::size(rebarSlots)); ++size) {
        const SampleItem &item = masters.items[size_t(masters.rebar[size_t(size)])];
        mapping.set(rebarSlots[size] + "_code", item.code)
            .set(rebarSlots[size] + "_name", item.name)
            .set(rebarSlots[size] + "_unit", item.unit)
            .set(rebarSlots[size] + "_gunit", 1000);
    }
    const SamplePartner &workshop = masters.workshops.front();
    mapping.set("bp1_code", workshop.code).set("bp1_name", workshop.name);
    // The condition holds for every row of g1_data, so each gets the same mapping.
    materials.update("g1_data", mapping, "1 = 1");
}

} // namespace jaje
