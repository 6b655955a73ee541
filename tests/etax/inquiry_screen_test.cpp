#include "etax/inquiry_screen.h"
#include "platform/files/files.h"
#include "platform/ui/grid.h"
#include "platform/values/failure.h"
#include "sales/statements.h"
#include "support/clerk.h"
#include "support/etax_service.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QXmlStreamReader>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using namespace clerk;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

const QDate issued(2026, 3, 2);

// Amount and VAT follow from quantity and price, so 6 at 60,000 give 360,000 and 36,000. The seri
// is also the day of March and so has to stay within 1 to 31.
Record line(int serial, int seri, const QString &spec, int quantity, int price)
{
    return {{"d31_date", QDate(2026, 3, seri)},
            {"d11_code", serial == 1 ? "100001" : "100002"},
            {"d16_cname", "칠곡 현장"},
            {"d14_name", spec},
            {"d31_qty", quantity},
            {"d31_pri", price},
            {"d31_amt", quantity * price},
            {"d31_vat", quantity * price / 10},
            {"seri", seri},
            {"d52_si", serial},
            {"baldate", issued}};
}

// Statements 1 and 2 of March 2026: 6 × 60,000 of 25-21-150 and 3 × 65,000 of 25-24-150 to a firm whose name
// holds the characters of XML, and 1 × 60,000 to another.
void furnish(Office &office)
{
    // The registration numbers are stored with hyphens, while the screen and the invoice are
    // expected to hold the ten digits alone: 220-85-12345 becomes 2208512345.
    office.store("pdrt110",
                 {{{"d11_code", "100001"},
                   {"d11_cname", "(주)A&B<건설>"},
                   {"d11_name", "이대표"},
                   {"d11_cno", "220-85-12345"},
                   {"d11_addr", "대구 북구"},
                   {"d11_email", "buyer@example.com"}},
                  {{"d11_code", "100002"}, {"d11_cname", "한빛건설"}, {"d11_cno", "220-85-00002"}}});
    // The header's quantity and amount are given by hand and must agree with the lines stored
    // below: for statement 1, 360,000 + 195,000 = 555,000 for 6 + 3 = 9.
    const auto header = [](int serial, const char *customer, const char *name, int quantity, int amount) {
        return Record{{"d31_wdate", issued},
                      {"d52_si", serial},
                      {"d11_code", customer},
                      {"d11_cname", name},
                      {"d16_cname", "칠곡"},
                      {"d52_yo", "청구"},
                      {"qty1", quantity},
                      {"amt1", amount},
                      {"vat1", amount / 10},
                      {"s_date", QDate(2026, 2, 1)},
                      {"e_date", QDate(2026, 2, 28)}};
    };
    // Stored in ascending order, so the descending order expected of the list cannot come from the
    // order of storing.
    office.store("pdrt560", {header(1, "100001", "(주)A&B<건설>", 9, 555000),
                             header(2, "100002", "한빛건설", 1, 60000)});
    office.store("pdrt561", {line(1, 1, "25-21-150", 6, 60000), line(1, 2, "25-24-150", 3, 65000),
                             line(2, 1, "25-21-150", 1, 60000)});
}

class InquiryScreen : public OfficeOnEngine
{
protected:
    InquiryScreen() { furnish(office); }

    // The inquiry on the statement, opened beside the statement screen as it opens it.
    std::unique_ptr<명세서조회> opened(int serial, QDate workDate = QDate(2026, 3, 16))
    {
        // The date's month decides which statements are listed: the default lies in the month of
        // both statements, while a date in April gives an empty list.
        auto screen =
            std::make_unique<명세서조회>(ws, nullptr, Record{{"serial", serial}, {"c_date", workDate}});
        open(*screen);
        return screen;
    }

    // Serial, state and processing label of each statement, as the list shows them.
    static QStringList labels(const QWidget &screen)
    {
        QStringList shown;
        // The cast is needed because find takes a widget that is not const; nothing but texts is
        // read here. An issued and approved statement 1 reads "1|발행|승인".
        for (const TableRow row : find<Grid>(const_cast<QWidget &>(screen), "Grid1").rows())
            shown << row["d52_si"].text() + u'|' + row["d14_name"].text() + u'|' + row["d15_name"].text();
        return shown;
    }

    QString result(QWidget &screen) { return find<QPlainTextEdit>(screen, "richTextBox1").toPlainText(); }

    // The row counts from zero in the order now shown: row 0 is statement 2 at first, but
    // statement 1 once the list has been sorted the other way.
    void choose(QWidget &screen, int row)
    {
        Grid &list = find<Grid>(screen, "Grid1");
        list.setFocus();
        list.setCurrentIndex(list.model()->index(row, 0));
    }

    // Must stay declared before ws, which is bound to its clerk; members are initialised in the
    // order of their declaration.
    EtaxOffice etax{office};
    Workstation &ws = *etax.clerk;
};
ON_BOTH_ENGINES(InquiryScreen);

TEST_P(InquiryScreen, IssuesWithTheStatementFollowsTheApprovalAndCancelsAnother)
{
    const auto screen = opened(1);
    EXPECT_THAT(labels(*screen), ElementsAre("2||", "1||")) << "the newest first";
    EXPECT_EQ(ws.명세조회, 1);
    EXPECT_EQ(textOf(*screen, "등록번호"), "2208512345");
    EXPECT_EQ(textOf(*screen, "규격2"), "25-24-150");
    EXPECT_EQ(textOf(*screen, "금액1"), "360,000");

    click(*screen, "전자계산서 발행");

    EXPECT_THAT(office.messages.take(), ElementsAre("발행완료:1건 전송되었습니다."));
    EXPECT_THAT(labels(*screen), ElementsAre("2||", "1|발행|발행"));
    const QStringList readout = result(*screen).split(u'\n');
    // Asserted rather than expected, since the next line indexes into the readout.
    ASSERT_EQ(readout.size(), 17);
    EXPECT_EQ(readout[3], "상태코드:G");
    // The service knows the invoice by the month of issue and the serial in three digits, so
    // statement 1 of March 2026 is 2026-03-001.
    const std::optional<standin::Invoice> sent = etax.service().latest("2026-03-001", EtaxOffice::supplier);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->recipient, "2208512345");
    EXPECT_EQ(sent->attachment.count("<Line>"), 2);
    // The recipient's name holds & and <, which stand escaped in the XML. Only a parsed value can
    // be compared with the name as stored.
    QXmlStreamReader invoice(sent->xml);
    QStringList recipients;
    while (!invoice.atEnd()) {
        if (invoice.readNext() == QXmlStreamReader::StartElement &&
            invoice.name() == u"TaxInvoice.R_compname")
            recipients << invoice.readElementText();
    }
    EXPECT_FALSE(invoice.hasError());
    EXPECT_THAT(recipients, ElementsAre("(주)A&B<건설>"));

    // The approval happens at the service, past the screen. Asking for the state then changes the
    // second label to 승인, while the first stays 발행.
    ASSERT_EQ(etax.command({"approve", "2026-03-001", EtaxOffice::supplier}), 0);
    click(*screen, "상태조회");
    EXPECT_THAT(office.messages.take(), IsEmpty());
    EXPECT_THAT(labels(*screen), ElementsAre("2||", "1|발행|승인"));
    EXPECT_THAT(result(*screen).toStdString(), HasSubstr("상태코드:K"));

    // The address typed here differs from the customer's stored one, so the mail found at the
    // service shows which of the two was used.
    fill(*screen, "이메일", "account@example.com");
    click(*screen, "이메일재발송");
    EXPECT_THAT(office.messages.take(), ElementsAre("이메일재발송 성공 :      1 건"));
    EXPECT_THAT(etax.service().mails(), ElementsAre("2026-03-001|2208512345|account@example.com"));

    click(*screen, "전자계산서 발행");
    EXPECT_THAT(office.messages.take(),
                ElementsAre("실패:이미 발행된 일련번호입니다: 2026-03-001발행 check!!"));
    EXPECT_THAT(labels(*screen), ElementsAre("2||", "1|발행|승인")) << "the books keep the first label";

    // Row 0 is statement 2. Issuing and cancelling it must leave the labels of statement 1 alone.
    choose(*screen, 0);
    click(*screen, "전자계산서 발행");
    click(*screen, "발행취소");
    EXPECT_THAT(office.messages.take(),
                ElementsAre("발행완료:1건 전송되었습니다.", "발행취소 성공 :      1 건"));
    EXPECT_THAT(labels(*screen), ElementsAre("2|발행|발행취소", "1|발행|승인"));
    EXPECT_EQ(etax.service().latest("2026-03-002", EtaxOffice::supplier)->state, "S");
}

// Goes through three grounds for refusal, namely the address, the clerk logged in and an empty
// list. The service's calls are looked at once, at the end, and so cover all of them.
TEST_P(InquiryScreen, RefusesBeforeTheAgentHearsOfAnything)
{
    const auto screen = opened(1);
    // 36 + 5 characters make 41 bytes, one more than is allowed.
    fill(*screen, "이메일", QString(36, u'a') + "@x.kr");
    click(*screen, "전자계산서 발행");
    click(*screen, "이메일재발송");
    const QStringList tooLong = office.messages.take();
    ASSERT_EQ(tooLong.size(), 2);
    for (const QString &message : tooLong)
        EXPECT_THAT(message.toStdString(), HasSubstr("40바이트"));

    ws.logIn("kim", "김", "C");
    for (const char *button : {"전자계산서 발행", "이메일재발송", "발행취소"})
        click(*screen, button);
    EXPECT_EQ(office.messages.take().size(), 3);

    // No statement was issued in April, so there is none to select.
    const auto empty = opened(1, QDate(2026, 4, 1));
    EXPECT_THAT(labels(*empty), IsEmpty());
    for (const char *button : {"상태조회", "수  정"})
        click(*empty, button);
    EXPECT_THAT(office.messages.take(),
                ElementsAre("선택된 명세서가 없습니다.", "선택된 명세서가 없습니다."));
    EXPECT_THAT(etax.service().calls(), IsEmpty());
}

TEST_P(InquiryScreen, InTestModeIssuesFromTheTestSupplierToTheTestRecipientAndStillLabelsTheStatement)
{
    // Has to be saved before the screen opens, because the test recipient is expected in the field
    // right after opening.
    saveFile(office.directory() + "/test1.txt", "");
    const auto screen = opened(1);
    EXPECT_EQ(textOf(*screen, "등록번호"), EtaxOffice::testRecipient);

    click(*screen, "전자계산서 발행");

    EXPECT_THAT(office.messages.take(), ElementsAre("발행완료:1건 전송되었습니다."));
    // Looked up under the test supplier; an invoice sent in the real supplier's name would not
    // satisfy this.
    const std::optional<standin::Invoice> sent =
        etax.service().latest("2026-03-001", EtaxOffice::testSupplier);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->recipient, EtaxOffice::testRecipient);
    EXPECT_THAT(labels(*screen), Contains("1|발행|발행"));
}

TEST_P(InquiryScreen, SortsWithoutLeavingTheStatementAndEmptiesTheRemarkOnEveryMove)
{
    const auto screen = opened(2);
    Grid &list = find<Grid>(*screen, "Grid1");
    fill(*screen, "비고", "선결제");
    // Emits the header's own signal in place of a mouse click on column 7. The order turns round,
    // but the current row must move along with statement 2.
    list.horizontalHeader()->sectionClicked(7);
    EXPECT_THAT(labels(*screen), ElementsAre("1||", "2||"));
    EXPECT_EQ(list.current().value()["d52_si"].integer(), 2)
        << "the highlighted statement is the current one";
    list.setFocus();
    // Moves to another column of the same row: the statement stays, and still the remark has to be
    // emptied.
    list.setCurrentIndex(list.model()->index(list.currentIndex().row(), 4));
    EXPECT_EQ(textOf(*screen, "비고"), "");
    EXPECT_EQ(textOf(*screen, "거래처명"), "한빛건설");

    // Without grouping by specification, a single item row carries the whole statement: no
    // specification, and 555,000 instead of 360,000 and 195,000.
    find<QCheckBox>(*screen, "계산서규격별집계").setChecked(false);
    choose(*screen, 0);
    EXPECT_EQ(textOf(*screen, "규격1"), "");
    EXPECT_EQ(textOf(*screen, "금액1"), "555,000");

    press(Qt::Key_Escape);
    EXPECT_FALSE(screen->isVisible());
    // The count was 1 while the screen was open, so closing it has to take back what opening
    // added.
    EXPECT_EQ(ws.명세조회, 0);
}

TEST_P(InquiryScreen, OpensTheCorrectionOnTheStatementExceptOnAViewOnlyWorkstation)
{
    Record handed;
    // Takes the place of opening the correction screen and keeps the arguments it would have been
    // given.
    ws.openByName = [&](const QString &name, QWidget *, const Record &arguments) {
        EXPECT_EQ(name, "명세서수정");
        handed = arguments;
        return true;
    };
    const auto screen = opened(2);
    click(*screen, "수  정");
    EXPECT_EQ(handed["serial"].integer(), 2);
    EXPECT_EQ(handed["v_d31_date"].date(), issued);
    // Set while the screen is already open, so the button has to look at it on each click.
    ws.조회용 = "Y";
    // Emptied so that the arguments of the first click cannot pass for those of the second.
    handed = {};
    click(*screen, "수  정");
    EXPECT_THAT(office.messages.take(), ElementsAre("여기서는 조회만 됩니다!"));
    EXPECT_TRUE(handed.isEmpty());
}

TEST_P(InquiryScreen, DoesNotOpenWithoutItsAgentOrOneOfItsFunctions)
{
    // One library does not exist, the other lacks functions. In both cases the agent must end with
    // nothing bound, not even the function that was found.
    for (const QString &library : {QString("/nowhere/agent.so"), QString(ONE_FUNCTION_LIBRARY)}) {
        Settings settings = ws.settings;
        settings.etax.agent = library;
        // A workstation of its own with altered settings, so that ws keeps the working agent for
        // the last part.
        Workstation elsewhere(office.directory(), settings, office.devices());
        EXPECT_FALSE(elsewhere.attempt([&] { 명세서조회(elsewhere, nullptr, {}); }));
        EXPECT_THAT(office.messages.take().join(u'\n').toStdString(), HasSubstr("라이브러리"));
        EXPECT_THAT(elsewhere.etaxAgent.bound(), IsEmpty());
    }
    QFile::remove(standin::serviceFile(office.directory()));
    // With the service's file made unreadable the screen still opens; the failure shows when the
    // state is asked for.
    saveFile(standin::serviceFile(office.directory()), QByteArray(4096, 'x'));
    const auto screen = opened(1);
    click(*screen, "상태조회");
    EXPECT_THAT(office.messages.take(), ElementsAre("발행자정보 설정오류"));
}

// The invoice's number keeps three digits of the serial, so 1001 would become 001 and name the
// invoice of statement 1.
TEST(EtaxSerials, AboveThreeDigitsAreRefusedForTheyWouldNameAnotherStatementsInvoice)
{
    EXPECT_NO_THROW(requireAgentSerial(999));
    EXPECT_THROW(requireAgentSerial(1000), Refusal);
}

} // namespace
} // namespace jaje
