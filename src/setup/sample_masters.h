#pragma once

#include "platform/sql/connection.h"
#include "setup/sample_random.h"

namespace jaje {

struct SampleItem {
    QString code; // classes and serial
    QString name;
    QString size;
    QString unit;
    Decimal price;
};

struct SamplePartner {
    QString code;
    QString name;
    QString business;
    std::vector<int> items; // what a supplier delivers, as places in the item list
};

struct SampleHauler {
    QString code;
    QString name;
    std::vector<std::pair<QString, QString>> vehicles; // number and driver
};

struct SampleMasters {
    std::vector<SampleItem> items;
    std::vector<SamplePartner> suppliers;
    std::vector<SamplePartner> workshops; // the firm's own, to which materials are issued
    std::vector<SampleHauler> haulers;
    std::vector<int> rebar; // 10mm to 29mm
    int vat = 0;            // the pseudo-item of VAT lines
};

// Items, partners and haulage companies in proportion to the slips: 2,000 items and 500 suppliers for a
// million.
SampleMasters makeSampleMasters(int slips, SampleRandom &random);
// Into empty tables, with the code lists.
void storeSampleMasters(Connection &materials, Connection &sales, const SampleMasters &masters,
                        SampleRandom &random);

QString personName(SampleRandom &random);
// So many random decimal digits.
QString digits(SampleRandom &random, int count);
// Loads rows of any columns into an empty table.
void storeRows(Connection &server, const QString &table, const std::vector<Record> &rows);

} // namespace jaje
