/*
 * Checks the three older lookups, which open a list directly under the box they are given. The
 * fixture shows a screen with that box and stores partners and items. A test calls pick to say
 * which rows it expects and how far to go down, and then calls the lookup, so pick has to come
 * first. The answer is then compared as a text or as a whole record.
 */
#include "frame/older_lookups.h"
#include "platform/ui/boxes.h"
#include "platform/ui/form.h"
#include "support/clerk.h"
#include "support/office.h"

#include <QLineEdit>

namespace jaje {
namespace {

using namespace clerk;

// A screen with one box, under which the lists open.
class OlderLookups : public testing::Test
{
protected:
    OlderLookups()
    {
        form::Column{box}.attachTo(&screen);
        // Moved away from the corner, so that a list opening at the desktop's origin would not
        // pass for one opening under the box.
        screen.move(300, 200);
        open(screen);
        office.store("jego120", {{{"k2_code", "0001"}, {"k2_company", "한국철강"}, {"k2_ctel", "02-1"}},
                                 {{"k2_code", "0002"}, {"k2_company", "대한철강"}, {"k2_bb", "a@b"}},
                                 {{"k2_code", "0003"}, {"k2_company", "삼표골재"}}});
        office.store("jego110",
                     {{{"k1_code1", "01"},
                       {"k1_code2", "02"},
                       {"k1_code3", "0001"},
                       {"k1_inven", "철근 13mm"},
                       {"k1_unit", "톤"},
                       {"k1_pri", 900}},
                      {{"k1_code1", "02"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "모래"}}});
    }

    // Works the list that opens: checks where it stands and what it shows, then takes the row so far down.
    void pick(const QStringList &rows, int down)
    {
        // rows and down are copied into the handler because it runs later, inside the lookup, when
        // pick has already returned.
        inNextWindow([this, rows, down](QWidget &list) {
            EXPECT_EQ(list.pos(), box->mapToGlobal(QPoint(0, box->height())));
            const QStringList shown = shownRows(find<QTableView>(list, "grid1"));
            EXPECT_EQ(shown, rows);
            for (int step = 0; step < down; ++step)
                press(Qt::Key_Down);
            press(Qt::Key_Return);
        });
    }

    Office office;
    QWidget screen;
    // Set before the constructor body runs, which already places the box on the screen.
    QLineEdit *box = new TextBox("거래처명", {});
};

TEST_F(OlderLookups, SerchListsTheValuesOfOneColumn)
{
    Table table({{"규격"}});
    for (const char *value : {"25-240-15", "25-210-12", "40-180-8"})
        table.appendValues({value});
    // The search text " 25-" is trimmed and drops 40-180-8. The other two are sorted, so one step
    // down lands on 25-240-15, which was stored first.
    pick({"25-210-12", "25-240-15"}, 1);
    EXPECT_EQ(serch(office.ws, box, " 25-", table, "규격"), "25-240-15");
    // With no match serch still shows a list, an empty one, and answers blank. ger_serch gives a
    // message instead.
    pick({}, 0);
    EXPECT_EQ(serch(office.ws, box, "없음", table, "규격"), "");
}

TEST_F(OlderLookups, GerSerchTakesAPartnerByName)
{
    pick({"0002|대한철강", "0001|한국철강"}, 0);
    const Record partner = ger_serch(office.ws, box, "철강");
    EXPECT_EQ(partner["k2_code"].text(), "0002");
    // The list shows code and name, but the answer is the whole stored row, so k2_bb can be read
    // from it.
    EXPECT_EQ(partner["k2_bb"].text(), "a@b");
    EXPECT_EQ(office.messages.take(), QStringList());

    box->setText("시멘트");
    EXPECT_EQ(ger_serch(office.ws, box, box->text())["k2_code"].text(), "");
    EXPECT_EQ(office.messages.take(), QStringList{"해당 거래처 없음!!!"});
    // A failed search also empties the box it was given.
    EXPECT_EQ(box->text(), "");
}

TEST_F(OlderLookups, PumSerchTakesAnItemOfTheCompanyByName)
{
    // Sorted by name, 모래 comes before 철근 although its code is higher. Its price was not stored and
    // shows as 0.
    pick({"02|01|모래|||0|태송", "01|02|철근 13mm||톤|900|태송"}, 1);
    const Record item = pum_serch(office.ws, box, "");
    EXPECT_EQ(item["k1_code3"].text(), "0001");
    EXPECT_EQ(item["k1_inven"].text(), "철근 13mm");
}

} // namespace
} // namespace jaje
