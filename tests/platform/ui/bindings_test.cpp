#include "platform/ui/bindings.h"
#include "platform/ui/boxes.h"
#include "platform/ui/choices.h"
#include "platform/ui/date_box.h"
#include "support/clerk.h"
#include "support/printers.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include <gmock/gmock.h>

namespace jaje {
namespace {

using testing::ElementsAre;

// Each stored column as "name=text", in the record's order.
QStringList entries(const Record &record)
{
    QStringList shown;
    for (const auto &[name, value] : record)
        shown << name + "=" + value.text();
    return shown;
}

// A slip's entry area in small: a number that the rule gives, a kind, a name, a quantity stored in units
// of a weight, a date and a flag.
class EntryArea : public testing::Test
{
protected:
    EntryArea()
    {
        Table kinds({{"코드"}, {"이름"}});
        kinds.append({{"코드", "01"}, {"이름", "매입"}});
        kinds.append({{"코드", "02"}, {"이름", "소모"}});
        kind->offer(kinds, "코드", "이름");
        auto *column = new QVBoxLayout(&form);
        for (QWidget *box :
             std::initializer_list<QWidget *>{number, kind, name, quantity, weight, paid, invoiced})
            column->addWidget(box);
        clerk::open(form);
    }

    Bindings bound(TypedTexts texts) const
    {
        return Bindings({Binding("NO", number).shownOnly(),
                         {"KIND", kind},
                         {"NAME", name},
                         {"QTY", quantity,
                          [this](const Value &typed) { return Value(typed.number() * weight->value()); }},
                         {"PAID", paid},
                         {"GB", invoiced, "1", "0"}},
                        texts);
    }

    QWidget form;
    NumberBox *number = new NumberBox("number", "999");
    CodeChoice *kind = new CodeChoice("kind");
    TextBox *name = new TextBox("name");
    NumberBox *quantity = new NumberBox("quantity", "999.999");
    NumberBox *weight = new NumberBox("weight", "99");
    DateBox *paid = new DateBox("paid", [] { return QDateTime(QDate(2026, 3, 16), QTime(9, 0)); });
    QCheckBox *invoiced = new QCheckBox("invoiced");
};

TEST_F(EntryArea, ShowsAStoredRowAndGivesBackWhatTheBoxesHold)
{
    Bindings slip = bound(TypedTexts::AsTyped);
    weight->setValue(1);
    slip.show({{"NO", 7},
               {"KIND", "02"},
               {"NAME", " 대한철강 "},
               {"QTY", Decimal::scaled(15, 1)},
               {"PAID", QDate(2026, 3, 2)},
               {"GB", "1"}});
    EXPECT_EQ(number->text(), "7");
    EXPECT_EQ(kind->name(), "소모");
    EXPECT_EQ(quantity->text(), "1.500");
    EXPECT_EQ(paid->text(), "2026.03.02");
    EXPECT_TRUE(invoiced->isChecked());
    EXPECT_THAT(entries(slip.record()),
                ElementsAre("KIND=02", "NAME= 대한철강 ", "QTY=1.5", "PAID=2026.03.02", "GB=1"))
        << "the number shows only";

    // The conversion works on what the box holds; a typed text is stored as typed, or trimmed.
    weight->setValue(4);
    invoiced->setChecked(false);
    EXPECT_THAT(entries(slip.record()),
                ElementsAre("KIND=02", "NAME= 대한철강 ", "QTY=6", "PAID=2026.03.02", "GB=0"));
    EXPECT_EQ(bound(TypedTexts::Trimmed).record()["NAME"].text(), "대한철강");
}

TEST_F(EntryArea, AColumnThatTheRowLacksShowsBlankAndAFlagKeptAsAFigureTicks)
{
    Bindings slip = bound(TypedTexts::AsTyped);
    name->setText("지난 전표");
    kind->setCode("01");
    slip.show({{"GB", 1}});
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(kind->currentIndex(), -1);
    EXPECT_EQ(quantity->value(), 0);
    EXPECT_EQ(paid->value(), QDate());
    EXPECT_TRUE(invoiced->isChecked());
}

TEST_F(EntryArea, KnowsWhetherTheClerkHasChangedABoxSinceItWasShown)
{
    Bindings slip = bound(TypedTexts::AsTyped);
    EXPECT_FALSE(slip.isChanged()) << "as bound";
    slip.show({{"NO", 1}, {"NAME", "대한철강"}, {"QTY", 3}});
    EXPECT_FALSE(slip.isChanged());

    for (const char *box : {"name", "quantity", "number"}) {
        clerk::fill(form, box, "9");
        EXPECT_TRUE(slip.isChanged()) << box;
        slip.show({{"NO", 1}, {"NAME", "대한철강"}, {"QTY", 3}});
        EXPECT_FALSE(slip.isChanged()) << box;
    }
    clerk::click(form, "invoiced");
    EXPECT_TRUE(slip.isChanged());
}

} // namespace
} // namespace jaje
