#include "platform/ui/boxes.h"
#include "support/clerk.h"
#include "support/printers.h"

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>

#include <gtest/gtest.h>

namespace jaje {
namespace {

// A price box with a box after it, to leave it for.
class PriceForm : public testing::Test
{
protected:
    PriceForm()
    {
        auto *row = new QHBoxLayout(&form);
        row->addWidget(price);
        row->addWidget(new TextBox("다음"));
        clerk::open(form);
    }

    void typeAndLeave(const QString &typed)
    {
        clerk::fill(form, "단가", typed);
        clerk::press(Qt::Key_Tab);
    }

    QWidget form;
    NumberBox *price = new NumberBox("단가", "999,999.99");
};

struct Typing {
    const char *typed;
    const char *shown;
    const char *value;
};

void PrintTo(const Typing &typing, std::ostream *out)
{
    *out << '"' << typing.typed << '"';
}

class TypingAPrice : public PriceForm, public testing::WithParamInterface<Typing>
{
};

TEST_P(TypingAPrice, ShowsItInTheMaskOnLeaving)
{
    typeAndLeave(GetParam().typed);
    EXPECT_EQ(price->text(), GetParam().shown);
    EXPECT_EQ(price->value(), Decimal::parse(QString(GetParam().value)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypingAPrice,
    testing::Values(Typing{"1234.5", "1,234.50", "1234.5"}, Typing{"-12", "-12.00", "-12"},
                    Typing{"1234567", "123,456.00", "123456"}, // no more digits than the mask
                    Typing{"1.239", "1.23", "1.23"}, Typing{"12a3", "123.00", "123"}, Typing{"", "", "0"},
                    Typing{"9,9,9", "999.00", "999"}));

TEST_F(PriceForm, AFigureTooLargeForTheMaskIsShownWholeAndKept)
{
    const Decimal large = *Decimal::parse(u"12345678.905");
    price->setValue(large);
    EXPECT_EQ(price->text(), "12,345,678.91");
    clerk::find<QLineEdit>(form, "다음").setFocus();
    clerk::press(Qt::Key_Backtab);
    clerk::press(Qt::Key_Tab);
    EXPECT_EQ(price->value(), large) << "passing through it changes nothing";
    EXPECT_EQ(price->text(), "12,345,678.91");
}

TEST_F(PriceForm, TakesPastedFigures)
{
    QApplication::clipboard()->setText("2,500");
    clerk::fill(form, "단가", "");
    clerk::press(Qt::Key_V, Qt::ControlModifier);
    clerk::press(Qt::Key_Tab);
    EXPECT_EQ(price->text(), "2,500.00");
    EXPECT_EQ(price->value(), 2500);
}

} // namespace
} // namespace jaje
