/*
 * Registers one screen that takes an opening record and one that does not, and makes both by name
 * through the same call. The first must receive the record, or an empty one when none is given.
 */
#include "frame/catalogue.h"
#include "support/office.h"

#include <gtest/gtest.h>

namespace jaje {
namespace {

// A screen opened with the values of another.
class 인수화면 : public Screen
{
public:
    인수화면(Workstation &ws, QWidget *parent, const Record &opening)
        : Screen(ws, "인수화면", "인수", TitleButtons::Close, parent), handed(opening)
    {
    }

    const Record handed;
};

class 빈화면 : public Screen
{
public:
    빈화면(Workstation &ws, QWidget *parent) : Screen(ws, "빈화면", "빈", TitleButtons::Close, parent) {}
};

TEST(Catalogue, HandsItsArgumentsToTheScreensThatTakeThem)
{
    Office office;
    Catalogue screens{office.ws};
    screens.add<인수화면>("인수화면", Modality::Modeless);
    screens.add<빈화면>("빈화면", Modality::Modeless);

    const std::unique_ptr<Screen> opened = screens.make("인수화면", nullptr, {{"거래처코드", "0007"}});
    EXPECT_EQ(dynamic_cast<인수화면 &>(*opened).handed["거래처코드"].text(), "0007");
    EXPECT_TRUE(dynamic_cast<인수화면 &>(*screens.make("인수화면", nullptr)).handed.isEmpty());
    // 빈화면 has no constructor for a record, so the values are dropped and the screen is still made.
    EXPECT_NE(screens.make("빈화면", nullptr, {{"거래처코드", "0007"}}), nullptr);
}

} // namespace
} // namespace jaje
