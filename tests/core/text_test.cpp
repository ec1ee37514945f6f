/*
 * Checks the plain text helpers, which format amounts and times, validate input and split strings,
 * and the comparison of two attribute sets. Nothing here needs a running game.
 */
#include "core/text.h"

#include <gmock/gmock.h>

#include "core/attributes.h"

namespace game {
namespace {

// 15999 is 1.5999 times ten thousand and shows 1.5, not 1.6; a zero after the point is dropped.
// Below 10000 the fraction stays. MoneyUnit cuts nothing off.
TEST(Text, LargeAmountsAreCutNotRounded) {
  const std::pair<double, std::string_view> cases[] = {{9999, "9999"},   {9999.5, "9999.5"}, {10000, "1万"},
                                                       {10000.7, "1万"}, {15999, "1.5万"},   {23000, "2.3万"},
                                                       {99999, "9.9万"}, {1e6, "100万"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(SysGetGoldChn(amount), text);
  EXPECT_EQ(MoneyUnit(9999), "9999");
  EXPECT_EQ(MoneyUnit(12345), "1.2345万");
}

// Hours do not roll over into days: 360000 seconds are 100 hours. A negative time shows as zero.
TEST(Text, ClockHasTwoDigitsAtLeast) {
  const std::pair<int, std::string_view> cases[] = {
      {-5, "00:00:00"}, {59, "00:00:59"}, {3661, "01:01:01"}, {86399, "23:59:59"}, {360000, "100:00:00"}};
  for (const auto& [seconds, text] : cases) EXPECT_EQ(getTimeStringFormat(seconds), text);
}

// Five bytes are too few for an account. The two characters of the password take three bytes each
// and so pass with six. Content may have 1 to 100 bytes.
TEST(Text, ChecksCountBytes) {
  EXPECT_FALSE(isRightAccount("abcde"));
  EXPECT_TRUE(isRightPassword("青霜"));
  EXPECT_FALSE(isRightContent(""));
  EXPECT_TRUE(isRightContent(std::string(100, 'x')));
  EXPECT_FALSE(isRightContent(std::string(101, 'x')));
}

// One character before the @ is too few and two are enough. After it there must be one to three
// dots with no empty part between them.
TEST(Text, MailAddresses) {
  for (const char* good : {"a_1@b.c", "me@a.b.c.d"}) EXPECT_TRUE(isRightEmail(good)) << good;
  for (const char* bad : {"a@b.c", "@host.example", "a-b@c.d", "me@.a.b", "me@a..b", "me@a.b.", "me@a@b.c",
                          "me@nodots", "me@a.b.c.d.e"}) {
    EXPECT_FALSE(isRightEmail(bad)) << bad;
  }
}

TEST(Text, SplitDropsEmptyFields) {
  EXPECT_THAT(split(",1,2:,3,", ",:"), testing::ElementsAre("1", "2", "3"));
}

// T cannot be deduced from a nested brace list, so it falls back to double; sets of strings have
// to name their type. Columns not listed stay empty.
template <class T = double>
PerAttr<T> Set(std::initializer_list<std::pair<Attr, T>> values) {
  PerAttr<T> set;
  for (const auto& [attr, value] : values) set[attr] = value;
  return set;
}

// Blood goes from 100 to 90, hence -10. Speed is absent from the roll and counts as unchanged, and
// Attack is dropped because the kept set lacks it. With nothing kept the whole roll is a gain;
// with no roll the result is empty rather than a row of zeros.
TEST(Attributes, ARollIsComparedOnTheKeptColumns) {
  using enum Attr;
  const AttrSet kept = Set({{Blood, 100}, {Speed, 5}});
  EXPECT_EQ(DifferBetweenPreAttrAndCurAttr(kept, Set({{Blood, 90}, {Attack, 7}})),
            Set<std::string>({{Blood, "-10"}, {Speed, "+0"}}));
  EXPECT_EQ(DifferBetweenPreAttrAndCurAttr({}, kept), Set<std::string>({{Blood, "+100"}, {Speed, "+5"}}));
  EXPECT_TRUE(DifferBetweenPreAttrAndCurAttr(kept, {}).Empty());
}

}  // namespace
}  // namespace game
