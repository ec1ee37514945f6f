/*
 * Times the engine without a window: a frame of many moving sprites, a table that is rebuilt and
 * scrolled, and a repeated load of an XML layout. Each benchmark makes a Bench, whose constructor
 * writes the picture and the layout into a temporary folder and runs an empty scene on a stage
 * that reads from there. Frames are then an update followed by a draw.
 */
#include <benchmark/benchmark.h>

#include <fstream>

#include "engine/action.h"
#include "engine/label.h"
#include "engine/layout.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/stage.h"
#include "playtest/temp_folder.h"

namespace engine {
namespace {

constexpr float kFrame = 1.F / 60;

// The header of a picture of 60 x 60 pixels: the engine reads no more.
constexpr std::string_view kIcon{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x3c\0\0\0\x3c", 24};

// 300 nodes, counting the buttons' captions.
constexpr std::string_view kScreen = R"(<layout owner="Bag"><repeat var="i" from="0" to="74">
  <button name="Slot{i}" x="i%15*50+40" y="floor(i/15)*90+50" w="48" h="80" image="icon.png" text="装备" click="Pick">
    <sprite name="Icon{i}" image="icon.png" x="W/2" y="H/2"/>
    <label name="Count{i}" text="数量{i}" size="14" outline="1"/>
  </button>
</repeat></layout>)";

// Gives each character the same advance, so text is measured without a font file.
class SquareFont : public FontMetrics {
 public:
  float Advance(char32_t /*character*/) const override { return 1; }
};

struct Bench {
  Bench() {
    std::ofstream(folder / "icon.png", std::ios::binary) << kIcon;
    std::ofstream(folder / "screen.xml") << kScreen;
    stage.RunScene(Make<Node>());
  }

  void Frame() {
    stage.Update(kFrame);
    benchmark::DoNotOptimize(stage.Draw().data());
  }

  // The stage is built from the folder's path and the font, so both are declared before it and
  // outlive it.
  playtest::TempFolder folder;
  SquareFont font;
  Stage stage{{folder.Path()}, font};
};

// All are on screen, and half of them have an action.
void FrameOfThousandNodes(benchmark::State& state) {
  Bench bench;
  // 20 rows of 25 icons make 500 sprites, each with a label: 1000 nodes. The last icon stands at
  // (740, 438), and as the two moves cancel out, none strays more than 10 from its place.
  for (int row = 0; row < 20; ++row) {
    for (int column = 0; column < 25; ++column) {
      const auto icon = bench.stage.Scene()->Add<Sprite>("icon.png");
      icon->SetPosition({static_cast<float>(20 + column * 30), static_cast<float>(20 + row * 22)});
      icon->Add<Label>("英雄");
      icon->RunAction(RepeatForever(Sequence({MoveBy(1, {10, 0}), MoveBy(1, {-10, 0})})));
    }
  }
  for ([[maybe_unused]] auto _ : state) bench.Frame();
}
BENCHMARK(FrameOfThousandNodes)->Unit(benchmark::kMicrosecond);

void ReloadAndScrollTable(benchmark::State& state) {
  Bench bench;
  const auto build = [](Node& cell, int /*index*/) { cell.Add<Sprite>("icon.png")->Add<Label>("英雄"); };
  const auto count = [&state] { return static_cast<int>(state.range()); };
  const auto table = bench.stage.Scene()->Add<TableView>(Size{400, 400}, Direction::kVertical,
                                                         TableSource{{400, 50}, count, build});
  for ([[maybe_unused]] auto _ : state) {
    table->Reload();
    // The target stays between 0 and 9, which exists with 20 rows as well as with 10000.
    table->ScrollToCell((table->FirstCell() + 1) % 10);
    bench.Frame();
  }
}
BENCHMARK(ReloadAndScrollTable)->Arg(20)->Arg(10000)->Unit(benchmark::kMicrosecond);

void LoadScreenAgain(benchmark::State& state) {
  // Not used by name below, but it has to live through the loop, as its folder holds the layout
  // that is loaded.
  const Bench bench;
  // The first load is left untimed, so the loop measures repeats only. Each builds 75 buttons in
  // rows of 15; Slot16, for instance, lands at x 90, y 140.
  Layout::Load("screen");
  for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(Layout::Load("screen"));
}
BENCHMARK(LoadScreenAgain)->Unit(benchmark::kMicrosecond);

}  // namespace

}  // namespace engine
