/*
 * Checks the text field: typing and moving the caret, the events it reports, how the keyboard
 * focus passes between boxes, and how text and caret are drawn. Input goes to the stage, which
 * hands it to the focused box, so a test has to tap or focus a box before typing.
 */
#include "engine/edit_box.h"

#include "engine/text.h"
#include "stage_test.h"

namespace engine {
namespace {

class EditBoxTest : public StageTest {
 protected:
  // Positions are centres, so the first box, made at y 100, is hit by a tap at 100, 100.
  Handle<EditBox> AddBox(float y) {
    const auto added = scene->Add<EditBox>(Size{100, 40});
    added->SetPosition({100, y});
    return added;
  }

  Handle<EditBox> box = AddBox(100);
};

// Text typed before the tap is lost, and the line break is dropped. With the caret before the last
// character and room for one more, only the a gets in. Backspace then removes it, does nothing at
// the start of the text, and Delete takes the first character.
TEST_F(EditBoxTest, EditsByCharactersWithinItsLimit) {
  box->SetMaxLength(4);
  stage.InputText("unheard");
  Tap({100, 100});
  stage.InputText("一\n二三");
  stage.PressKey(Key::kLeft);
  stage.InputText("ab");
  EXPECT_EQ(box->Value(), "一二a三");
  for (const Key key : {Key::kBackspace, Key::kHome, Key::kBackspace, Key::kDelete}) stage.PressKey(key);
  EXPECT_EQ(box->Value(), "二三");

  // Text still being composed is drawn, as a third star, but does not belong to the box's text
  // yet.
  box->SetMasked(true);
  stage.ComposeText("n");
  EXPECT_EQ(box->Text(), "**");
  EXPECT_EQ(EncodeUtf8(Drawn<DrawText>().at(0).text), "***");
}

// Return ends the editing and is used up by the box, so the game's handler hears a single key,
// Back.
TEST_F(EditBoxTest, ReportsItsEventsAndLeavesOtherKeysToTheGame) {
  std::vector<EditBox::Event> heard;
  box->SetHandler([&](EditBox::Event event) { heard.push_back(event); });
  stage.SetKeyHandler(Note("key"));
  Tap({100, 100});
  stage.InputText("a");
  stage.PressKey(Key::kBack);
  stage.PressKey(Key::kReturn);
  using enum EditBox::Event;
  EXPECT_THAT(heard, ElementsAre(kBegan, kChanged, kEnded, kReturn));
  EXPECT_THAT(events, ElementsAre("key"));
}

// Tab passes over the disabled box at 200 and wraps round from the last to the first.
TEST_F(EditBoxTest, TheKeyboardMovesWithTabAndLeavesWithTheBox) {
  AddBox(200)->SetEnabled(false);
  const auto last = AddBox(300);
  Tap({100, 100});
  stage.PressKey(Key::kTab);
  EXPECT_EQ(stage.TextInputBox(), last->ScreenBox());
  stage.PressKey(Key::kTab);
  EXPECT_EQ(stage.TextInputBox(), box->ScreenBox());

  // Removing the box comes last, since it cannot be shown or focused again afterwards. The hiding
  // before it is undone at the top of the loop.
  const std::function<void()> endings[] = {[&] {
                                             Tap({700, 400});
                                           },
                                           [&] { box->SetVisible(false); }, [&] { box->RemoveFromParent(); }};
  for (const auto& end : endings) {
    box->SetVisible(true);
    box->Focus();
    end();
    EXPECT_FALSE(stage.TextInputBox());
  }
}

// Size 8 is raised to 18, so ten characters need 180 in a box of 100 and must scroll to keep the
// caret inside. The caret is the only quad. It changes every half second: after 0.1 the stage may
// rest for 0.4, and at 0.51 the caret is gone.
TEST_F(EditBoxTest, StaysLegibleAndKeepsASlowlyBlinkingCaretInView) {
  box->SetFontSize(8);
  box->Focus();
  stage.InputText("一二三四五六七八九十");
  EXPECT_EQ(Drawn<DrawText>().at(0).font_size, 18);
  EXPECT_TRUE(box->ScreenBox().Contains(Drawn<DrawQuad>().at(0).corners[2]));
  stage.Update(0.1F);
  EXPECT_FALSE(stage.NeedsDraw());
  EXPECT_FLOAT_EQ(stage.IdleSeconds(), 0.4F);
  stage.Update(0.41F);
  EXPECT_THAT(Drawn<DrawQuad>(), IsEmpty());
}

}  // namespace

}  // namespace engine
