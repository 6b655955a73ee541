/*
 * Prepares the workstation at start: the shared drive's letter, the server connections, then the
 * code lists and dates. sql_연결 has to come before db_open, whose reading of the first-use date
 * asks the server. Results go into the fields of ws, and failures mostly into message boxes; only
 * readFirstUseDate lets them through to its caller.
 */
#include "workstation/start_tables.h"

#include "workstation/data_access.h"
#include "workstation/local_tables.h"
#include "workstation/today.h"

#include <QFile>

namespace jaje {

void Com_Ini(Workstation &ws)
{
    constexpr int recordSize = 40;
    constexpr int sharedDrive = 36;
    QFile file(ws.path("config.jaje"));
    if (!file.open(QIODevice::ReadOnly)) {
        ws.messages.show({" 환경 화일 열기 실패 "});
        return;
    }
    // The letter is the byte at offset 36. A shorter file is padded with spaces, so the access
    // stays in range and the space falls back to "H:"; a "K" there gives "K:".
    const auto letter = quint8(file.read(recordSize).leftJustified(recordSize).at(sharedDrive));
    ws.sha_j = letter > ' ' && letter <= '~' ? QChar(letter) + QString(":") : "H:";
}

void sql_연결(Workstation &ws)
{
    constexpr std::array refusals{"영업 서버에 연결할 수 없습니다.", "출하 서버에 연결할 수 없습니다.",
                                  "자재 서버에 연결할 수 없습니다."};
    // Without a password the connections are still tried, with an empty one, since SQLite needs
    // none.
    const QString password = ws.settings.sqlPassword().value_or("");
    for (const Database database : allDatabases) {
        try {
            ws.connect(database, password);
        } catch (const Failure &failure) {
            qWarning("%s", failure.what()); // the box gives no reason; whoever installs needs one
            ws.messages.show({refusals[size_t(database)], "Server Connect Error", Sign::Stop});
            ws.end();
            return;
        }
    }
}

void readFirstUseDate(Workstation &ws)
{
    const Table ffday = readRows(ws, "fday");
    // An empty table is no failure: it leaves a null date.
    ws.ssday = ffday.isEmpty() ? QDate() : ffday[0]["sday"].date();
}

void db_open(Workstation &ws)
{
    // The rows are not kept; reading them is the check. Each step has an attempt of its own, so
    // that one failure does not keep the later ones from running.
    ws.attempt([&] { localTable(ws, local::mdesign).read(); });
    ws.attempt([&] { ws.kind1 = readRows(ws, "KIND1").orderBy({"코드1"}); });
    ws.attempt([&] { ws.kind2 = readRows(ws, "KIND2").orderBy({"코드2"}); });
    ws.attempt([&] { ws.kind3 = readRows(ws, "KIND3"); });
    ws.attempt([&] { ws.kind4 = readRows(ws, "kind4").orderBy({"코드4"}); });
    ws.attempt([&] { readFirstUseDate(ws); });
    ws.attempt([&] { localTable(ws, local::SEO).read(); });
    ws.attempt([&] { localTable(ws, local::에셀).read(); });
    ws.attempt([&] { 요일구분(ws); });
}

} // namespace jaje
