/*
 * Drives the lookup functions through the windows they open. A test first arranges with
 * clerk::inNextWindow what is to be done in the list, then calls the lookup, which answers once
 * that window is closed. Where no list may open, a WindowCatcher stands guard instead. The first
 * fixtures work on a supplier list loaded in advance by 요일구분, and the Lookups tests store their
 * own rows and run on both engines.
 */
#include "frame/lookups.h"
#include "frame/older_lookups.h"
#include "frame/pick_list.h"
#include "platform/ui/boxes.h"
#include "support/clerk.h"
#include "support/office.h"
#include "workstation/data_access.h"
#include "workstation/today.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// Closes whatever window opens while it lives, and counts them.
class WindowCatcher
{
public:
    WindowCatcher()
    {
        // A modal window runs its own event loop inside the lookup call, and the timer goes on
        // firing there. An unexpected list is therefore closed and counted, and the test fails on
        // the count instead of hanging.
        QObject::connect(&m_poll, &QTimer::timeout, [this] {
            if (QWidget *window = QApplication::activeModalWidget()) {
                ++opened;
                window->close();
            }
        });
        m_poll.start(5);
    }

    int opened = 0;

private:
    QTimer m_poll;
};

QTableView &gridOf(QWidget &window)
{
    return clerk::find<QTableView>(window, "grid1");
}

QStringList captionsOf(const QTableView &grid)
{
    QStringList captions;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        captions << grid.model()->headerData(column, Qt::Horizontal).toString();
    return captions;
}

void doubleClickRow(QTableView &grid, int row)
{
    // visualRect answers in viewport coordinates, so the click has to go to the viewport and not
    // to the grid itself. Column 1 is used, so the grid needs at least two columns.
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell.center());
}

class SupplierList : public testing::Test
{
protected:
    // The local supplier list is the partner master as the report screens read it on loading.
    SupplierList()
    {
        // The rows are stored out of code order on purpose: the lists below must show 0001, 0002,
        // 0003.
        office.store("jego120", {{{"k2_code", "0003"}, {"k2_company", "삼표골재"}},
                                 {{"k2_code", "0001"}, {"k2_company", "한국철강"}},
                                 {{"k2_code", "0002"}, {"k2_company", "대한시멘트"}}});
        // This fills the local list that 거래처찾기 searches, so it has to run after the rows are
        // stored.
        요일구분(ws);
    }

    Office office;
    // Refers into office, so it must be declared after it.
    Workstation &ws = office.ws;
};

struct Closing {
    const char *name;
    std::function<void(QWidget &)> close;
};

// GoogleTest finds this by argument lookup and shows the name of the case in its messages instead
// of raw bytes.
void PrintTo(const Closing &closing, std::ostream *out)
{
    *out << closing.name;
}

// The parameter comes through WithParamInterface because SupplierList is already a testing::Test,
// and TestWithParam would bring in a second one.
class ClosingTheList : public SupplierList, public testing::WithParamInterface<Closing>
{
};

TEST_P(ClosingTheList, AnswersTheCurrentRow)
{
    clerk::inNextWindow([](QWidget &window) {
        EXPECT_EQ(window.windowTitle(), " 검 색  결  과   ");
        EXPECT_THAT(clerk::shownRows(gridOf(window)),
                    ElementsAre("0001|한국철강", "0002|대한시멘트", "0003|삼표골재"));
        EXPECT_THAT(captionsOf(gridOf(window)), ElementsAre("코 드", " 거래처명"));
        // "0000" opens on the first row, so one step down stands on 0002. The double click hits
        // that same row, which lets one expected answer serve each way of closing. Esc and the
        // close button answer the current row as well; they do not cancel.
        clerk::press(Qt::Key_Down);
        GetParam().close(window);
    });
    EXPECT_EQ(거래처찾기(ws, nullptr, "0000"), "0002");
}

INSTANTIATE_TEST_SUITE_P(
    By, ClosingTheList,
    testing::Values(
        Closing{"Enter", [](QWidget &) { clerk::press(Qt::Key_Return); }},
        Closing{"KeypadEnter", [](QWidget &) { clerk::press(Qt::Key_Enter, Qt::KeypadModifier); }},
        Closing{"Esc", [](QWidget &) { clerk::press(Qt::Key_Escape); }},
        Closing{"DoubleClick", [](QWidget &window) { doubleClickRow(gridOf(window), 1); }},
        Closing{"CloseButton",
                [](QWidget &window) { clerk::find<QToolButton>(window, "window-close").click(); }}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SupplierList, ADoubleClickTakesTheRowItHits)
{
    // The list opens on its first row and no key is pressed, so 0003 can only come from the click
    // on row 2.
    clerk::inNextWindow([](QWidget &window) { doubleClickRow(gridOf(window), 2); });
    EXPECT_EQ(거래처찾기(ws, nullptr, ""), "0003");
}

TEST_F(SupplierList, NinesOpenOnTheLastRowAndHomeAndEndMoveToTheEnds)
{
    clerk::inNextWindow([](QWidget &window) {
        EXPECT_EQ(gridOf(window).currentIndex().row(), 2);
        clerk::press(Qt::Key_Home);
        EXPECT_EQ(gridOf(window).currentIndex().row(), 0);
        clerk::press(Qt::Key_End);
        // End goes to row 2 and Up to row 1, so Escape answers 0002. That differs from both ends
        // and shows that the two keys moved the cursor.
        clerk::press(Qt::Key_Up);
        clerk::press(Qt::Key_Escape);
    });
    EXPECT_EQ(거래처찾기(ws, nullptr, "9999"), "0002");
}

TEST_F(SupplierList, ClosingAnEmptyListAnswersBlank)
{
    // An unmatched text still opens a list here, without rows. Down must do no harm in it, and
    // both keys answer blank.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        clerk::inNextWindow([key](QWidget &window) {
            EXPECT_THAT(clerk::shownRows(gridOf(window)), ElementsAre());
            clerk::press(Qt::Key_Down);
            clerk::press(key);
        });
        EXPECT_EQ(거래처찾기(ws, nullptr, "없는 거래처"), "");
    }
}

TEST_F(SupplierList, AListThatTakesTheOnlyMatchOpensOnlyForAChoice)
{
    // The last two flags let Enter close the list and let a single match be taken without opening
    // it.
    const PickListDefinition list{"t_거래", "거래처", {{"코드", "k2_code", 6}}, true, true};
    const Table suppliers = readRows(ws, "jego120").orderBy({"k2_code"});
    const auto answer = [&](const Table &rows) {
        const std::optional<Record> row = pickRow(ws, nullptr, list, Found::onFirst(rows));
        // No row at all is spelled "(none)", to tell it apart from a row whose code is blank.
        return row ? (*row)["k2_code"].text() : QString("(none)");
    };
    {
        // The block ends the catcher's life before the next list is opened. Otherwise it could
        // close that list before the keys reach it.
        const WindowCatcher catcher;
        EXPECT_EQ(answer(suppliers.where(col("k2_code") == "0002")), "0002");
        EXPECT_EQ(answer(suppliers.where(col("k2_code") == "9999")), "(none)");
        EXPECT_EQ(catcher.opened, 0);
    }
    clerk::inNextWindow([](QWidget &) {
        clerk::press(Qt::Key_Down);
        clerk::press(Qt::Key_Return);
    });
    EXPECT_EQ(answer(suppliers), "0002") << "two rows are a choice";
}

TEST_F(SupplierList, AListThatEnterDoesNotCloseClosesByEscAndTakesTheRowUnderTheCursor)
{
    // The last flag given is false, so neither Enter key closes this list.
    const PickListDefinition list{"t_거래", "거래처", {{"코드", "k2_code", 6}}, false};
    clerk::inNextWindow([](QWidget &window) {
        clerk::press(Qt::Key_Down);
        clerk::press(Qt::Key_Return);
        clerk::press(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_TRUE(window.isVisible());
        // The first Down reached row 1 and this one reaches row 2, so Escape takes 0003.
        clerk::press(Qt::Key_Down);
        clerk::press(Qt::Key_Escape);
    });
    const std::optional<Record> row =
        pickRow(ws, nullptr, list, Found::onFirst(readRows(ws, "jego120").orderBy({"k2_code"})));
    ASSERT_TRUE(row);
    EXPECT_EQ((*row)["k2_code"].text(), "0003");
}

class Lookups : public OfficeOnEngine
{
};
ON_BOTH_ENGINES(Lookups);

TEST_P(Lookups, SuppliersComeFromTheListOfTheLastOpening)
{
    office.store("jego120", {{{"k2_code", "0100"}, {"k2_company", "한국철강"}},
                             {{"k2_code", "0200"}, {"k2_company", "한국 레미콘"}}});
    요일구분(ws);
    // store adds to the rows already there. This supplier also matches 한국, but it comes after 요일구분
    // and must be absent from the list.
    office.store("jego120", {{{"k2_code", "0300"}, {"k2_company", "한국운수"}}});
    clerk::inNextWindow([](QWidget &window) {
        // A search by name is sorted by name, and the space in "한국 레미콘" sorts before "한국철강", so
        // code 0200 comes first.
        EXPECT_THAT(clerk::shownRows(gridOf(window)), ElementsAre("0200|한국 레미콘", "0100|한국철강"));
        clerk::press(Qt::Key_Return);
    });
    EXPECT_EQ(거래처찾기(ws, nullptr, "한국"), "0200");
}

TEST_P(Lookups, ItemsAreReadAfreshWithinTheCompany)
{
    // The eight-digit item code is made of the three parts: 01, 01 and 0002 give 01010002. The row
    // with 법인코드 002 also begins with 0101 but belongs to another company, so it must not be
    // listed.
    office.store("jego110",
                 {{{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0002"}, {"k1_inven", "시멘트 2종"}},
                  {{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "시멘트 1종"}},
                  {{"k1_code1", "01"},
                   {"k1_code2", "01"},
                   {"k1_code3", "0003"},
                   {"k1_inven", "남의 시멘트"},
                   {"법인코드", "002"}},
                  {{"k1_code1", "02"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "모래"}}});
    clerk::inNextWindow([](QWidget &window) {
        EXPECT_EQ(window.windowTitle(), ">  품목명 자료  <");
        EXPECT_THAT(captionsOf(gridOf(window)), ElementsAre(" 품목코드 ", " 품목명 "));
        EXPECT_THAT(clerk::shownRows(gridOf(window)),
                    ElementsAre("01010001|시멘트 1종", "01010002|시멘트 2종"));
        clerk::press(Qt::Key_Down);
        clerk::press(Qt::Key_Return);
    });
    EXPECT_EQ(품목코드찾기(ws, nullptr, "0101"), "01010002");

    // No reload follows this store. The new item must be found at once, unlike a supplier.
    office.store(
        "jego110",
        {{{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0004"}, {"k1_inven", "시멘트 3종"}}});
    clerk::inNextWindow([](QWidget &window) {
        // The company now has four items, so eight nines open on row 3, which is 02010001.
        EXPECT_EQ(gridOf(window).currentIndex().row(), 3);
        clerk::press(Qt::Key_Escape);
    });
    EXPECT_EQ(품목코드찾기(ws, nullptr, "99999999"), "02010001");
    clerk::inNextWindow([](QWidget &) { clerk::press(Qt::Key_Escape); });
    EXPECT_EQ(품목코드찾기(ws, nullptr, "시멘트 3"), "01010004");
}

TEST_P(Lookups, AFailedReadThrowsAndShowsNoList)
{
    // The two lookups read through different connections, so a table is dropped on each to make
    // both reads fail.
    ws.nhnd().execute("DROP TABLE jego110");
    ws.nhnd1().execute("DROP TABLE pdrt110");
    const WindowCatcher catcher;
    EXPECT_THROW(품목코드찾기(ws, nullptr, "0101"), std::exception);
    EXPECT_THROW(look_ger4(ws, nullptr, "대한"), std::exception);
    EXPECT_EQ(catcher.opened, 0);
}

TEST_P(Lookups, CustomersByPartOfTheirName)
{
    office.store("pdrt110", {{{"d11_code", "C300"}, {"d11_cname", "한라운수"}, {"d11_remk", "12km"}},
                             {{"d11_code", "C100"}, {"d11_cname", "대한운수"}, {"d11_remk", "8km"}},
                             {{"d11_code", "C200"}, {"d11_cname", "대한건설"}}});
    clerk::inNextWindow([](QWidget &window) {
        EXPECT_EQ(window.windowTitle(), " > 거래처 자료  < ");
        EXPECT_THAT(captionsOf(gridOf(window)), ElementsAre(" 거래처코드 ", " 거래처명 ", " 운반거리 "));
        EXPECT_THAT(clerk::shownRows(gridOf(window)), ElementsAre("C200|대한건설|", "C100|대한운수|8km"));
        clerk::press(Qt::Key_Down);
        clerk::press(Qt::Key_Return);
    });
    // The blanks around the text are trimmed before the search. The answer comes under names of
    // its own, with d11_remk as 운반거리.
    const Record chosen = look_ger4(ws, nullptr, " 대한 ");
    EXPECT_EQ(chosen["거래처코드"].text(), "C100");
    EXPECT_EQ(chosen["거래처명칭"].text(), "대한운수");
    EXPECT_EQ(chosen["운반거리"].text(), "8km");

    clerk::inNextWindow([](QWidget &window) {
        EXPECT_THAT(clerk::shownRows(gridOf(window)), ElementsAre());
        clerk::press(Qt::Key_Return);
    });
    // A customer code is not searched, so "C100" opens an empty list and the record answers blank
    // texts.
    const Record none = look_ger4(ws, nullptr, "C100");
    EXPECT_EQ(none["거래처코드"].text(), "");
    EXPECT_EQ(none["거래처명칭"].text(), "");

    const WindowCatcher catcher;
    // A text of blanks takes the first customer by name, 대한건설, and not the first by code.
    EXPECT_EQ(look_ger4(ws, nullptr, "  ")["거래처명칭"].text(), "대한건설");
    EXPECT_EQ(catcher.opened, 0) << "an empty text shows no list";
}

TEST_P(Lookups, NoCustomerAtAllAnswersBlankWithoutAList)
{
    const WindowCatcher catcher;
    EXPECT_EQ(look_ger4(ws, nullptr, "")["거래처코드"].text(), "");
    EXPECT_EQ(catcher.opened, 0);
}

TEST_P(Lookups, OlderLookupsListBelowTheirControlByName)
{
    office.store("jego120", {{{"k2_code", "0100"}, {"k2_company", "한국철강"}, {"k2_ctel", "02-123-4567"}},
                             {{"k2_code", "0200"}, {"k2_company", "대한철강"}}});
    office.store("jego110",
                 {{{"k1_code1", "01"}, {"k1_code2", "01"}, {"k1_code3", "0001"}, {"k1_inven", "시멘트"}},
                  {{"k1_code1", "01"}, {"k1_code2", "02"}, {"k1_code3", "0001"}, {"k1_inven", "모래"}},
                  {{"k1_code1", "01"},
                   {"k1_code2", "03"},
                   {"k1_code3", "0001"},
                   {"k1_inven", "남의 모래"},
                   {"법인코드", "002"}}});
    office.store("kind1",
                 {{{"코드1", "01"}, {"대분류이름", "원자재"}}, {{"코드1", "02"}, {"대분류이름", "부자재"}}});
    QWidget form;
    auto *box = new TextBox("거래처명", {});
    (new QHBoxLayout(&form))->addWidget(box);
    // The form has to be shown before the box has a place on the desktop to compare the list with.
    clerk::open(form);

    clerk::inNextWindow([box](QWidget &window) {
        EXPECT_GE(window.y(), box->mapToGlobal(QPoint(0, box->height())).y());
        EXPECT_THAT(clerk::shownRows(gridOf(window)), ElementsAre("0200|대한철강", "0100|한국철강"));
        // The list is sorted by name, so Down moves to 0100, the partner that has a telephone
        // number.
        clerk::press(Qt::Key_Down);
        clerk::press(Qt::Key_Return);
    });
    EXPECT_EQ(ger_serch(ws, box, "철강")["k2_ctel"].text(), "02-123-4567");
    {
        // Without a match this lookup opens no list and gives a message instead. The catcher must
        // be gone before the next list opens.
        const WindowCatcher catcher;
        EXPECT_EQ(ger_serch(ws, box, "운수")["k2_code"].text(), "");
        EXPECT_EQ(catcher.opened, 0);
        EXPECT_THAT(office.messages.take(), ElementsAre("해당 거래처 없음!!!"));
    }

    clerk::inNextWindow([](QWidget &window) {
        EXPECT_THAT(clerk::shownRows(gridOf(window)),
                    ElementsAre("01|02|모래|||0.00|태송", "01|01|시멘트|||0.00|태송"));
        clerk::press(Qt::Key_Escape);
    });
    // An empty text lists the items of the company by name. Escape takes the first, 모래, whose
    // second code part is 02.
    EXPECT_EQ(pum_serch(ws, box, "")["k1_code2"].text(), "02");

    clerk::inNextWindow([](QWidget &window) {
        EXPECT_THAT(clerk::shownRows(gridOf(window)), ElementsAre("부자재", "원자재"));
        clerk::press(Qt::Key_Escape);
    });
    // Here serch is given a table name and reads the rows itself. The values are sorted, so 부자재
    // comes first although it was stored last.
    EXPECT_EQ(serch(ws, box, "", "대분류이름", "kind1"), "부자재");
}

} // namespace
} // namespace jaje
