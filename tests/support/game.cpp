/*
 * Runs playtest commands against the game and turns what happened into values a test can compare.
 * Commands go through the interpreter to the driver, whose recorder keeps the outgoing calls and
 * the stubbed answers. The lookups read the current stage instead, walking its node tree, so they
 * need a live game but no particular instance.
 */
#include "support/game.h"

#include <fmt/format.h>

#include "core/globals.h"
#include "core/text.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "playtest/recorder.h"

namespace test {
namespace {

using engine::Handle;
using playtest::Json;

// Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Goes depth first, a parent before its children and siblings in order. Node and Images rely on
// that order.
void Visit(const Handle<engine::Node>& node, const std::function<void(const Handle<engine::Node>&)>& visit) {
  if (!node) return;
  visit(node);
  for (const auto& child : node->Children()) Visit(child, visit);
}

}  // namespace

Game::Game(const playtest::Options& options) : driver_(options) { interpreter_.SetFolder("tests/journeys"); }

Game::~Game() { EXPECT_THAT(driver_.TakeErrors(), testing::IsEmpty()) << "a handler threw"; }

void Game::Do(std::string_view commands) {
  for (const std::string_view command : game::split(commands, "\n")) {
    const auto answer = interpreter_.Run(command);
    // An empty answer, as from a line that runs nothing, passes. The first failure leaves Do, so
    // later commands are not run.
    ASSERT_TRUE(!answer || answer->ok) << command << "\n" << answer->line;
  }
}

// The command must be one that gives an answer, since value() throws without one.
bool Game::Try(std::string_view command) { return interpreter_.Run(command).value().ok; }

void Game::OpenHeldMainPage() {
  Do("run steps/held_main_page.play");
  Sent();
}

void Game::StubText(std::string_view query, std::string_view text) {
  driver_.GetRecorder().Stub(std::string(query), text);
}

void Game::Answer(std::string_view entry_point, int status, std::string_view json) {
  Do(fmt::format("call {} {}", entry_point, Dump({status, json})));
}

std::vector<std::string> Game::Sent(std::string_view prefix) {
  std::vector<std::string> calls;
  // Taking empties the record, so calls that do not match the prefix are lost too.
  for (Json& call : driver_.GetRecorder().TakeSent()) {
    const auto name = call.front().get<std::string>();
    if (!name.starts_with(prefix)) continue;
    // Without its name, ["CSysNetBuy",12] becomes [12], and cutting the brackets gives
    // CSysNetBuy(12).
    call.erase(0);
    const std::string list = Dump(call);
    calls.push_back(fmt::format("{}({})", name, list.substr(1, list.size() - 2)));
  }
  return calls;
}

std::vector<std::string> Game::Screens() {
  std::vector<std::string> layouts;
  for (const Handle<engine::Node> child : game::g_GameLayer->Children()) {
    if (const auto layout = child.As<engine::Layout>()) layouts.push_back(layout->Path());
  }
  return layouts;
}

bool Game::Shown(std::string_view layout) {
  return std::ranges::any_of(playtest::Showing<engine::Layout>(),
                             [&](const auto& one) { return one->Path() == layout; });
}

Handle<engine::Node> Game::Node(std::string_view name) {
  Handle<engine::Node> topmost;
  Visit(engine::Stage::Current().Scene(), [&](const auto& node) {
    // No early stop: a later match replaces an earlier one, which leaves the topmost.
    if (node->Name() == name) topmost = node;
  });
  return topmost;
}

std::string Game::Text(std::string_view name) {
  // A missing node fails the test but does not end it; Visit skips null, so the text is empty.
  EXPECT_TRUE(Node(name)) << "no node " << name;
  std::string text;
  Visit(Node(name), [&](const auto& node) { text += node->Text().value_or(""); });
  return text;
}

std::vector<std::string> Game::Images(std::string_view name) {
  EXPECT_TRUE(Node(name)) << "no node " << name;
  std::vector<std::string> images;
  Visit(Node(name), [&](const Handle<engine::Node>& node) {
    const auto sprite = node.As<engine::Sprite>();
    if (sprite && sprite->Showing() && !sprite->Image().empty()) images.push_back(sprite->Image());
  });
  return images;
}

}  // namespace test
