#pragma once

#include "platform/sql/data_source.h"
#include "workstation/books.h"

#include <QDate>

namespace jaje {

// yong_song: the local copy of a day's delivery slips under the work folder 작업방.
QString shipmentCopyFile(const QString &workFolder);

// Copies every column of the older shipping database's delivery slips of the day into the local copy,
// replacing an earlier one; a day without slips leaves that as it was. Returns how many slips there are.
// A source that cannot be reached or read throws, and the copy stays as it was.
int fetchShipments(const DataSource &source, QDate day, const QString &copyFile);

// PAN_SENG: the copy's slips by mix code in code order, deleted (chek 1) and returned (chek 5) loads left
// out, with m3 their volume, SNO the code, type the last slip's mix type and tdate the day.
Table mixSummary(const Table &copy, QDate day);

// The mix code of an imported slip: its code's first character and its last three, as a number.
int importedMixCode(const QString &slipCode);

// The mix type of a design: its largest aggregate, its strength in three places and its slump in two, as
// "25-210-15".
QString importedMixType(const Record &design);

struct ImportedMix {
    Decimal m3;
    int code = 0;
    QString type;
};

// What stands in for a design that the series lacks: the one chosen, or none to stop the import.
using DesignChoice = std::function<std::optional<Record>(int code)>;

// The mixes of PAN_SENG, each with the type of its design in `designsFile` (the series' MDESIGN table);
// empty when a missing design was not chosen.
std::vector<ImportedMix> mixesToImport(const Table &summary, const QString &designsFile,
                                       const DesignChoice &choose);

// 데이타 입력: one new document per mix, each numbered after the day's highest and made as a copy of the
// log's last row, then the day's stock rolled onto the last one made, all in one change of the log. Returns
// the numbers made.
QStringList importShipments(Books &books, QDate day, const QString &series,
                            const std::vector<ImportedMix> &mixes);

} // namespace jaje
