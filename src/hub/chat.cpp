/*
 * Takes a chat line from the server's callback to the log of the open window, to a short cache and
 * to the chat strip of the main page; a system tip also goes to the notice. The window is refilled
 * from the cache when it opens, so a line that came while it was closed still appears unless newer
 * ones have pushed it out. Sending runs the other way, from the edit box to the server, and leaves
 * log and cache alone. InitChat has to run first, as it resets the shared state and binds the
 * buttons.
 */
#include "hub/chat.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <deque>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "core/bridge.h"
#include "core/color_label.h"
#include "core/definitions.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/seat.h"
#include "core/status.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/scroll_view.h"
#include "hub/main_page.h"
#include "hub/modules.h"
#include "hub/notice.h"
#include "native/entry_points.h"

namespace game {
namespace {

using engine::Color;

// By channel number.
constexpr std::array<std::string_view, 10> kChannelNames{
    "系统提示", "系统", "游戏大厅", "副本大厅", "对战大厅", "私聊", "房间聊", "行会聊", "世界", "警告"};
constexpr int kSystemTipChannel = 0;
constexpr int kPrivateChannel = 5;
// Lies outside the name table, so such a line shows empty brackets; it is cached with the server's
// lines.
constexpr int kUnknownChannel = -1;

constexpr Color kChannelColor{255, 255, 255};
constexpr Color kSenderColor{0, 255, 255};
constexpr Color kMessageColor{255, 255, 0};

// Limits each of the two caches and then their merged list as well, so a log opens with five lines
// at most.
constexpr std::size_t maxCacheNum = 5;
constexpr int kMaxInputLength = 60;
constexpr std::string_view kTooLongTip = "消息过长，请删减后再发送";
constexpr int kLinesTag = 99;
constexpr float kLogFontSize = 30;
constexpr float kLogLeading = 8;  // a label is only as high as its glyphs
constexpr float kMainPageRows = 3;

struct ChatLine {
  int Type = 0;  // the channel
  std::string Name;
  std::string Message;
};

Screen mUISysChatLayer{"ccbbag/UIChat", "UIChatLayer"};

// Oldest first, each line under its arrival number.
using Cache = std::deque<std::pair<long, ChatLine>>;

struct State {
  // World and system lines are the server's, private ones the role's: each sees only its own.
  Kept<Cache, Owner::kServer> server_lines;
  Kept<Cache> private_lines;
  // Shared by both caches and raised before each insert, so no two cached lines have the same
  // number and the merge can restore their order.
  long arrivals = 0;
  Handle<engine::EditBox> mUISysChatEditBox;
  Handle<engine::ScrollView> mUIChatScrollView;
} state;

// A number outside 0 to 9 gives "[]" instead of letting at() throw; channel 5 gives "[私聊]".
std::string ChannelText(int channel) {
  const bool known = channel >= 0 && channel < std::ssize(kChannelNames);
  return fmt::format("[{}]", known ? kChannelNames.at(channel) : "");
}

// Wraps at `width`, unless that is 0.
Label& AddLogLabel(Node& cell, std::string_view text, Color color, Vec2 top_left, float width = 0) {
  Label& label = *cell.Add<Label>(text, kLogFontSize);
  label.SetBox({width, 0});
  // The height can be read only after the width is set, because wrapping decides it. The second
  // call keeps the width and adds the leading.
  label.SetBox({width, label.ContentSize().height + kLogLeading});
  label.SetColor(color);
  label.SetAnchor({0, 1});
  label.SetPosition(top_left);
  return label;
}

// The cell hangs from its origin. Returns its height.
float FillLogCell(Node& cell, const ChatLine& line, float width) {
  // Channel and sender share the first row, and the message wraps over the full width below it. A
  // channel label 38 high and a message 76 high make a cell of 114.
  const engine::Size channel = AddLogLabel(cell, ChannelText(line.Type), kChannelColor, {}).ContentSize();
  AddLogLabel(cell, fmt::format(" {}:", line.Name), kSenderColor, {channel.width, 0})
      .SetMaxWidth(width - channel.width);
  const Label& message = AddLogLabel(cell, line.Message, kMessageColor, {0, -channel.height}, width);
  return channel.height + message.ContentSize().height;
}

// The lines hang from their container, which rises by each new one, so the newest rests on the log's bottom.
void UIAddChatCell(const ChatLine& line) {
  // Without the window there is no log to add to; SysUIChatShow replays the cache later.
  if (!mUISysChatLayer.Shown()) return;
  engine::ScrollView& log = *state.mUIChatScrollView;
  const engine::Size view = log.ContentSize();
  Node& lines = *log.Container().ChildByTag(kLinesTag);

  Node& cell = *lines.Add<Node>();
  // The y of the lines node doubles as the height used so far. With 100 used and a new cell of 40,
  // the cell goes to -100, just under the last one, and the node rises to 140.
  cell.SetPosition({0, -lines.Position().y});
  const float height = lines.Position().y + FillLogCell(cell, line, view.width);
  lines.SetPosition({0, height});
  // The content is at least as high as the view. Lines of 140 in a view of 300 give a content of
  // 300, with the lines in its lowest 140.
  log.Container().SetContentSize({view.width, std::max(height, view.height)});
  log.ScrollToEnd();
  mUISysChatLayer.SetVisible("ChatEmpty", false);
}

// The limit is applied to each cache by itself, so a busy world channel cannot drop private lines
// here, though it can crowd them out of the merged list.
void InsertChatCache(const ChatLine& line) {
  Cache& cache = line.Type == kPrivateChannel ? *state.private_lines : *state.server_lines;
  cache.emplace_back(++state.arrivals, line);
  if (cache.size() > maxCacheNum) cache.pop_front();
}

// Both caches are sorted by arrival, as the merge requires. Arrivals 1, 4, 5 and 2, 3, 6 merge to
// 1 through 6, and then 1 is dropped.
std::vector<ChatLine> LogicGetChatCache() {
  Cache both;
  std::ranges::merge(*state.server_lines, *state.private_lines, std::back_inserter(both), {},
                     &Cache::value_type::first, &Cache::value_type::first);
  while (both.size() > maxCacheNum) both.pop_front();
  std::vector<ChatLine> lines;
  for (auto& [arrival, line] : both) lines.push_back(std::move(line));
  return lines;
}

void UISysMainPageChatCellInit(const ChatLine& line) {
  const auto holder = MainPage().Emptied("UIChatShowLayer");
  if (!holder) return;
  const engine::Size size = holder->ContentSize();
  ColorLabel& label = *holder->Add<ColorLabel>(size, size.height / kMainPageRows);
  label.SetPosition(size.Centre());
  label.addString(ChannelText(line.Type), kChannelColor);
  label.addString(line.Name + ":", kSenderColor);
  label.addString(line.Message, kMessageColor);
}

void Announce(const ChatLine& line) {
  InsertNoticeCache(fmt::format("{}：{}", ChannelText(line.Type), line.Message));
  if (!IsNoticeRunning()) UINoticeShowConstant();
}

// A failure may come with its status alone.
void UIChatCallBack(int status, std::optional<int> channel, const std::optional<std::string>& sender,
                    const std::optional<std::string>& text) {
  if (!Succeeded(status)) return;
  // A success with fields missing still makes a line, with an unknown channel or empty texts.
  const ChatLine line{channel.value_or(kUnknownChannel), sender.value_or(""), text.value_or("")};
  UIAddChatCell(line);
  InsertChatCache(line);
  UISysMainPageChatCellInit(line);
  if (line.Type == kSystemTipChannel) Announce(line);
}

// The player's own line reaches the log when the server sends it back.
void UIChatTalkToClick() {
  // These exact texts are commands: each returns before the send, and the text stays in the box.
  const std::string text = state.mUISysChatEditBox->Value();
  if (text == "@qv startbot true") return SysStartBotMove(true);
  if (text == "@qv startbot false") return SysStartBotMove(false);
  if (text == "@qv addbot all") return SysCreateRobotForEachHero();
  if (text.empty()) return;
  // The box counts characters and the rule counts bytes: the player keeps the text to shorten it.
  if (!isRightContent(text)) return ToastShow(kTooLongTip);
  SysSendWorldChatMessage(text);
  state.mUISysChatEditBox->SetValue("");
}

void SysUIChatHide() { mUISysChatLayer.Hide(); }

void UIChatLCloseClick() {
  MainPageShow();
  SysUIChatHide();
}

void AddInputBox(Node& parent) {
  state.mUISysChatEditBox = parent.AddChild(
      createWithSprite(*mUISysChatLayer.Node("UIChatInputImg"), gEditBoxFontSize, gEditBoxFontColor));
  state.mUISysChatEditBox->SetMaxLength(kMaxInputLength);
}

void AddLog(Node& parent) {
  const Node& area = *mUISysChatLayer.Node("UIChatScrollViewLayer");
  state.mUIChatScrollView = parent.Add<engine::ScrollView>(area.ContentSize(), engine::Direction::kVertical);
  state.mUIChatScrollView->SetPosition(area.Position());
  state.mUIChatScrollView->SetScale(area.Scale());
  state.mUIChatScrollView->Container().Add<Node>()->SetTag(kLinesTag);
}

}  // namespace

void InitChat() {
  state = {};
  mUISysChatLayer.Bind({{"UIChatTalkToClick", UIChatTalkToClick}, {"UIChatLCloseClick", UIChatLCloseClick}});
  native::Offer("UIChatCallBack", UIChatCallBack);
}

// Adds the box and the log only when Show has just built the window. The log must be in place
// before the replay, since UIAddChatCell works through its handle.
void SysUIChatShow() {
  if (!mUISysChatLayer.Show()) return;
  Node& parent = *mUISysChatLayer.Node("UIChatNode");
  AddInputBox(parent);
  AddLog(parent);
  for (const ChatLine& line : LogicGetChatCache()) UIAddChatCell(line);
}

}  // namespace game
