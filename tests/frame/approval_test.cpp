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
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    const bool isStored = office.ws.attempt([&] {
        for (int report = 0; report < 20; ++report) {
            office.ws.finame = "race" + QString::number(report);
            storeApproval(office.ws, {{child == 0 ? "man4" : "man5", "x"}});
        }
    });
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(isStored);
    const char *script =
        "import dbfread, sys\n"
        "rows = dbfread.DBF(sys.argv[1], encoding='cp949', lowernames=True)\n"
        "print(*(r['man4'] + r['man5'] for r in rows if r['seo'].startswith('race')), end=' ')";
    EXPECT_EQ(outputOf("/usr/bin/python3", {"-c", script, office.ws.path(local::SEO)}),
              QString("xx ").repeated(20));
}

} // namespace jaje
