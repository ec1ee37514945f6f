/*
 * Checks how layout files become node trees: includes, slots, repeats, classes, button handlers,
 * timelines and error messages. Most tests share the "shop" layout, loaded afresh by the fixture,
 * and look nodes up by name. The last two write faulty files of their own and compare the message
 * that loading them throws.
 */
#include "engine/layout.h"

#include "engine/button.h"
#include "engine/edit_box.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "stage_test.h"

namespace engine {
namespace {

class LayoutTest : public StageTest {
 protected:
  Handle<Layout> shop = scene->AddChild(Layout::Load("shop"));
};

// What is put into an include's slot becomes a child inside the included layout, which is why the
// title's parent is the frame. Find with a type gives an empty handle when the name belongs to
// another kind of node, so a button is not found as a label.
TEST_F(LayoutTest, WorksOutIncludesSlotsRepeatsAndClasses) {
  EXPECT_EQ(shop->Find("Frame")->ContentSize(), (Size{400, 200}));
  const auto title = shop->Find<Label>("Title");
  EXPECT_EQ(title->Parent(), shop->Find("Frame"));
  EXPECT_THAT(title->Position(), IsAt(200, 180));
  EXPECT_EQ(title->Text(), "商城\n一");
  EXPECT_EQ(title->FontSize(), 30);
  EXPECT_EQ(title->GetColor(), (Color{255, 0, 0}));
  EXPECT_THAT(shop->Find("Ware3")->Position(), IsAt(30, 90));
  EXPECT_EQ(shop->Find<Button>("Ware3")->Title().Text(), "枪");
  EXPECT_FALSE(shop->Find<Label>("Ware3"));
  EXPECT_EQ(shop->Find<Layout>("Badge")->Path(), "badge");
}

TEST_F(LayoutTest, MakesEveryKindOfNode) {
  EXPECT_THAT(shop->Find("Top")->ScreenBox().Centre(), IsAt(600, 100));
  EXPECT_EQ(shop->Find<ProgressBar>("Bar")->Percent(), 40);
  EXPECT_EQ(shop->Find("Round")->Type(), "clip");
  EXPECT_EQ(shop->Find("Price")->ContentSize(), (Size{20, 20}));
  EXPECT_EQ(shop->Find<Skeleton>("Keeper")->Animation(), "stand");
  // The layout limits this box to two characters, and a value set by code is cut just like typed
  // text.
  shop->Find<EditBox>("Count")->SetValue("123");
  EXPECT_EQ(shop->Find("Count")->Text(), "12");
}

TEST_F(LayoutTest, ButtonsFindTheirOwnersHandlersWhenTapped) {
  const auto tap = [&](std::string_view name) { Tap(shop->Find(name)->ScreenBox().Centre()); };
  // Nothing is bound yet, so this tap must pass without effect. The same button works later
  // because its handler is looked up at the tap, not when the layout is loaded.
  tap("Ware2");
  BindHandler("Shop", "Pick", [&](int tag) { events.push_back(std::to_string(tag)); });
  BindHandler("Shop", "Close", Note("close"));
  // Shop and Badge both have a "Pick"; the owner's name keeps the two apart.
  BindHandler("Badge", "Pick", Note("badge"));
  for (const char* name : {"Ware2", "Close", "BadgeButton"}) tap(name);
  EXPECT_THAT(events, ElementsAre("102", "close", "badge"));
}

// Playing a timeline again replaces the run in progress, whose callback is dropped, so "replaced"
// is not heard. A picture cannot be blended and changes at its key, unlike position and opacity.
TEST_F(LayoutTest, TimelinesRunSideBySideAndReportOnlyATrueEnd) {
  const auto icon = shop->Find<Sprite>("Icon");
  EXPECT_EQ(icon->Opacity(), 0);
  EXPECT_FALSE(shop->Play("Absent"));
  shop->Play("Slide", Note("replaced"));
  shop->Play("Slide", Note("ended"));
  Wait(0.5F);
  EXPECT_THAT(shop->Find("Frame")->Position(), IsAt(100, 60));
  EXPECT_EQ(icon->Opacity(), 1);
  EXPECT_EQ(icon->Image(), "square.png");
  Wait(0.5F);
  EXPECT_EQ(icon->Image(), "limb.png");
  EXPECT_THAT(events, ElementsAre("ended"));

  // The extra reference keeps the layout alive through its removal. Back in the scene, it must not
  // report an end for the run that the removal cut short.
  const auto kept = shop->shared_from_this();
  shop->Play("Slide", Note("removed"));
  shop->RemoveFromParent();
  scene->AddChild(kept);
  Wait(2);
  EXPECT_THAT(events, ElementsAre("ended"));
}

TEST_F(LayoutTest, AFaultNamesItsFileAndLine) {
  Write("junk.png", "not a picture");
  const std::pair<std::string, std::string> cases[] = {
      {"<blob/>", "unknown element \"blob\""},
      {"<label colour='#ffffff'/>", "unknown attribute \"colour\""},
      {"<label class='blue'/>", "unknown class \"blue\""},
      {"<sprite image='gone.png'/>", "unknown picture \"gone.png\""},
      {"<sprite image='junk.png'/>", "not a PNG"},
      {"<node x='1+'/>", "\"1+\""},
      {"<node x='1/0'/>", "\"1/0\""},
      {"<node x='i'/>", "unknown name \"i\""},
      {"<node color='#12'/>", "#rrggbb"},
      {"<node x=1/>", "parsing"},
      {"<repeat var='i' to='99999'/>", "too many"},
      {"<include layout='gone'/>", "gone.xml: no such file"},
      {"<include layout='window'/>", "missing parameter \"width\""},
      {"<include layout='badge'><node/></include>", "no slot"},
      {"<include layout='bad{0}'/>", "includes itself"},
      {"<skeleton figure='doll' animation='fly'/>", "unknown animation"},
      {"<timeline name='T'><track target='N' property='x' keys='0:0'/></timeline>", "unknown target \"N\""},
      {"<node name='N'/><timeline><track target='N' property='x' keys='1:0 0:1'/></timeline>", "in order"},
  };
  // One case includes 'bad{0}', where {0} is worked out to 0, and so needs this file. The loop
  // numbers its own files from 1 and leaves it intact.
  Write("bad0.xml", "<layout><include layout='bad0'/></layout>");
  for (int number = 1; const auto& [element, complaint] : cases) {
    const std::string path = "bad" + std::to_string(number++);
    Write(path + ".xml", "<layout>\n\n" + element + "\n</layout>");
    EXPECT_THAT(ErrorOf([&] { Layout::Load(path); }),
                testing::AllOf(HasSubstr(path + ".xml:3"), HasSubstr(complaint)));
  }
}

TEST_F(LayoutTest, AFaultyAtlasNamesItsFileAndLine) {
  // The frame stands on the second line of the file and runs from 150 to 210, past the edge of the
  // picture.
  Write("bad.plist",
        "<plist><dict><key>image</key><string>sheet.png</string><key>frames</key><dict>\n"
        "<key>a.png</key><dict><key>rect</key><string>150 0 60 60</string></dict></dict></dict></plist>");
  EXPECT_EQ(ErrorOf([&] { stage.GetAssets().AddAtlas("bad.plist"); }),
            "bad.plist:2: the frame lies outside its texture");
}

}  // namespace

}  // namespace engine
