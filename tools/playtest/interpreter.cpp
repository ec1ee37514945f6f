/*
 * Turns one line of text into one JSON answer by driving the game. Run hands the line to Execute,
 * which cuts off the first word and offers it in turn to Play, Inspect and Inject until one knows
 * it. Exceptions raised on the way end in Run, which makes them the error of the answer. A script
 * goes back through Run line by line, so nested scripts share the depth count and the current
 * folder, and each level puts both back when it ends.
 */
#include "playtest/interpreter.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "core/globals.h"
#include "engine/layout.h"
#include "engine/stage.h"
#include "native/entry_points.h"
#include "playtest/recorder.h"
#include "playtest/scene.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";
// Below the largest int, 2147483647, so that a number that passes Words::Number can be cast to int
// without overflow.
constexpr double kLargestNumber = 2e9;
constexpr int kMaxScriptDepth = 8;
constexpr int kMaxJsonDepth = 64;
constexpr int kPreviewZ = 20000;

std::string_view TrimStart(std::string_view text) {
  // With nothing but blanks the search gives npos, which substr would reject; the size yields an
  // empty view instead.
  return text.substr(std::min(text.find_first_not_of(kBlanks), text.size()));
}

bool IsCommand(std::string_view line) {
  return !TrimStart(line).empty() && !TrimStart(line).starts_with('#');
}

Json ParseJson(std::string_view text) {
  // The callback runs while the text is parsed, so the throw stops a deep one before the whole
  // value is built. Returning true keeps every value.
  return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
    if (depth > kMaxJsonDepth) throw Failure("the JSON is nested too deeply");
    return true;
  });
}

void Expect(std::string_view text, bool wanted) {
  if (ShowsText(text) != wanted) {
    throw Failure(fmt::format("{} visible label contains \"{}\"", wanted ? "no" : "a", text));
  }
}

void Call(std::string_view name, std::string_view list) {
  Json arguments = list.empty() ? Json::array() : ParseJson(list);
  if (!arguments.is_array()) throw Failure("the arguments are not a JSON array");
  if (!native::Call(name, native::Content(std::move(arguments)))) {
    throw Failure(fmt::format("there is no entry point {}", name));
  }
}

}  // namespace

// What is left of a command line. Taking what is not there is a Failure.
class Interpreter::Words {
 public:
  explicit Words(std::string_view line)
      : rest_(line.ends_with('\r') ? line.substr(0, line.size() - 1) : line) {}

  bool Done() const { return TrimStart(rest_).empty(); }

  // Takes one blank after the word and no more, so that Rest keeps the others. From "1  hi" it
  // returns "1" and leaves " hi", which `type` enters with its leading blank.
  std::string_view Word() {
    if (Done()) throw Failure("an argument is missing");
    rest_ = TrimStart(rest_);
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(std::min(word.size() + 1, rest_.size()));
    return word;
  }

  double Number() {
    const std::string_view word = Word();
    const auto number = native::ReadNumber(word);
    if (!number || std::abs(*number) > kLargestNumber) {
      throw Failure(fmt::format("not a usable number: {}", word));
    }
    return *number;
  }

  double Amount() {
    const double amount = Number();
    if (amount < 0) throw Failure("the amount is negative");
    return amount;
  }

  int Int() { return static_cast<int>(Number()); }
  // Braces evaluate their members from left to right, so x is read before y.
  engine::Vec2 Point() { return {static_cast<float>(Number()), static_cast<float>(Number())}; }
  // As it stands, blanks included.
  std::string_view Rest() const { return rest_; }

  std::string_view Text() const {
    if (Done()) throw Failure("an argument is missing");
    return TrimStart(rest_);
  }

 private:
  std::string_view rest_;
};

std::optional<Interpreter::Answer> Interpreter::Run(std::string_view line) {
  if (!IsCommand(line)) return std::nullopt;
  Json members = Json::object();
  bool ok = true;
  try {
    Execute(line, members);
  } catch (const std::exception& error) {
    ok = false;
    members = {{"error", error.what()}};
  }
  // "ok" comes first, though members are written in the order of their names.
  const std::string rest = members.dump(-1, ' ', false, Json::error_handler_t::replace).substr(1);
  // The dump has lost its opening brace, which the format puts back. Without members only the
  // closing brace is left, and no comma may come before it.
  return Answer{ok, fmt::format("{{\"ok\":{}{}{}", ok, members.empty() ? "" : ",", rest)};
}

void Interpreter::Execute(std::string_view line, Json& answer) {
  Words words(line);
  const std::string_view command = words.Word();
  // A group that does not know the command returns false before it takes a word, so the next one
  // still finds all the arguments.
  if (!Play(command, words) && !Inspect(command, words, answer) && !Inject(command, words)) {
    throw Failure(fmt::format("unknown command {}", command));
  }
}

bool Interpreter::Play(std::string_view command, Words& words) {
  if (command == "wait") {
    driver_.Wait(words.Amount());
  } else if (command == "tap") {
    const std::string_view handler = words.Word();
    driver_.Tap(handler, words.Done() ? std::nullopt : std::optional(words.Int()));
  } else if (command == "touch") {
    driver_.Touch(words.Point());
  } else if (command == "drag") {
    // A statement of its own, because the order in which function arguments are evaluated is open
    // and both points come from the same words.
    const engine::Vec2 from = words.Point();
    driver_.Drag(from, words.Point());
  } else if (command == "type") {
    const int box = words.Int();
    driver_.Type(box, words.Rest());
  } else if (command == "back") {
    driver_.Back();
  } else if (command == "monkey") {
    for (auto events = static_cast<int>(words.Amount()); events > 0; --events) monkey_.Act();
  } else if (command == "run") {
    RunScript(folder_ / words.Text());
  } else {
    return false;
  }
  return true;
}

bool Interpreter::Inspect(std::string_view command, Words& words, Json& answer) {
  engine::Stage& stage = engine::Stage::Current();
  if (command == "expect" || command == "expect-no") {
    Expect(words.Text(), command == "expect");
  } else if (command == "tree") {
    answer["tree"] = Describe(*stage.Scene());
  } else if (command == "shot") {
    driver_.Shot(words.Text());
  } else if (command == "sent") {
    answer["sent"] = driver_.GetRecorder().TakeSent();
  } else if (command == "errors") {
    answer["errors"] = driver_.TakeErrors();
  } else if (command == "stats") {
    answer = {{"nodes", engine::Node::Alive()},
              {"timers", stage.GetScheduler().Count()},
              {"frames_drawn", driver_.FramesDrawn()}};
  } else {
    return false;
  }
  return true;
}

bool Interpreter::Inject(std::string_view command, Words& words) {
  if (command == "skip") {
    driver_.Skip(words.Number());
  } else if (command == "hold") {
    const std::string_view state = words.Word();
    if (state != "on" && state != "off") throw Failure("hold is on or off");
    driver_.Hold(state == "on");
  } else if (command == "call") {
    const std::string_view name = words.Word();
    driver_.Forestall(name);
    Call(name, TrimStart(words.Rest()));
  } else if (command == "stub") {
    const std::string query(words.Word());
    driver_.GetRecorder().Stub(query, ParseJson(words.Text()));
  } else if (command == "layout") {
    // The z-order is not 0, so the monkey does not take the preview for the screen in front.
    game::g_GameLayer->AddChild(engine::Layout::Load(words.Text()), kPreviewZ);
  } else {
    return false;
  }
  return true;
}

// The answers of the script's lines are not passed on. The first failure stops the script and
// becomes the failure of `run` itself, so messages chain, as in "a.txt:2: b.txt:5: unknown command
// x".
void Interpreter::RunScript(const std::filesystem::path& file) {
  std::ifstream script(file);
  if (!script) throw Failure(fmt::format("cannot read {}", file.string()));
  if (depth_ == kMaxScriptDepth) throw Failure("scripts are nested too deeply");
  // Scripts named inside this one are found from its own folder: after `run sub/a.txt`, a `run
  // b.txt` in it reads sub/b.txt.
  const auto outer_folder = std::exchange(folder_, file.parent_path());
  ++depth_;
  std::optional<Answer> answer;
  int number = 0;
  // The count goes up after the failing line too, so it ends as that line's number, counted from 1
  // with blank lines and comments included.
  for (std::string line; (!answer || answer->ok) && std::getline(script, line); ++number) answer = Run(line);
  // Run turns exceptions into answers, so the depth and the folder are put back after a failed
  // line as well.
  --depth_;
  folder_ = outer_folder;
  if (answer && !answer->ok) {
    throw Failure(
        fmt::format("{}:{}: {}", file.string(), number, Json::parse(answer->line).value("error", "")));
  }
}

}  // namespace playtest
