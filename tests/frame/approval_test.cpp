/*
 * Checks storing and loading of approval rows in the local table local::SEO: first with two
 * processes writing the same rows, then with names that are easily confused. Both go through the
 * real table file.
 */
#include "frame/approval.h"
#include "support/office.h"
#include "support/outside.h"
#include "workstation/local_tables.h"

#include <sys/wait.h>
#include <unistd.h>

namespace jaje {

TEST(Approval, TwoProcessesLoseNoChange)
{
    Office office;
    // Parent and child write different columns of the same twenty rows. A write that put back a
    // stale copy of the row would wipe the other process's x.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const bool isStored = office.ws.attempt([&] {
        for (int report = 0; report < 20; ++report) {
            storeApproval(office.ws, "race" + QString::number(report), {{child == 0 ? "man4" : "man5", "x"}});
        }
    });
    // _exit() ends the child without destructors or the rest of the test run. Its own result is
    // dropped: a failed write shows as a missing x below.
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(isStored);
    const char *script =
        "import dbfread, sys\n"
        "rows = dbfread.DBF(sys.argv[1], encoding='cp949', lowernames=True)\n"
        "print(*(r['man4'] + r['man5'] for r in rows if r['seo'].startswith('race')), end=' ')";
    // Each row prints man4 and man5 joined, so a complete row gives "xx" and a lost change gives a
    // single "x".
    EXPECT_EQ(outputOf("/usr/bin/python3", {"-c", script, office.ws.path(local::SEO)}),
              QString("xx ").repeated(20));
}

} // namespace jaje

namespace jaje {

TEST(Approval, TheLoaderFindsTheRowOfExactlyThatName)
{
    Office office;
    // The longer name stands first to catch a match by prefix, and the padded one must be found
    // despite its blanks.
    localTable(office.ws, local::SEO).change([](DbaseTable &seo) {
        seo.append({{"seo", "품목수불일보1"}, {"no1", 1}, {"man1", "다른"}});
        seo.append(
            {{"seo", "  품목수불일보  "}, {"no1", 2}, {"man1", "과장"}, {"man2", "부장"}, {"seono", "Q-7"}});
        seo.append({{"seo", "없음"}, {"no1", 0}, {"man1", "숨김"}, {"seono", "Z"}});
    });
    Workstation &ws = office.ws;
    // Returns a copy, so each result stays as it was while later loads change ws.approval.
    const auto load = [&](const QString &name) {
        gul(ws, name);
        return ws.approval;
    };

    const Record found = load("품목수불일보");
    EXPECT_EQ(QStringList({found["yang1"].text(), found["결재칸수"].text(), found["결재22"].text(),
                           found["결재21"].text()}),
              QStringList({"Q-7", "2", "과장", "부장"}));
    // A name seen for the first time gets three boxes.
    const Record first = load("품목수불일보2");
    EXPECT_EQ(first["결재칸수"].integer(), 3);
    EXPECT_EQ(first["yang1"].text(), "");
    EXPECT_EQ(QStringList({first["결재33"].text(), first["결재32"].text(), first["결재31"].text()}),
              QStringList({"담  당", "대  리", "실  장"}));
    // No boxes change nothing but the count and the form number.
    const Record none = load("없음");
    // These two values are left from the earlier loads: 결재22 from the two-box report, 결재33 from
    // the three-box one.
    EXPECT_EQ(none["결재칸수"].integer(), 0);
    EXPECT_EQ(none["yang1"].text(), "Z");
    EXPECT_EQ(none["결재22"].text(), "과장");
    EXPECT_EQ(none["결재33"].text(), "담  당");

    const Table rows = localTable(ws, local::SEO).read();
    // Three rows appended above plus the one made for 품목수불일보2; the padded name got no second row.
    EXPECT_EQ(rows.rowCount(), 4);
    EXPECT_EQ(rows.where(trimmed("seo") == "품목수불일보").rowCount(), 1);
}

} // namespace jaje
