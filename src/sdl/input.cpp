/*
 * Turns SDL events into calls on the stage, with pointer positions converted from window units to
 * the stage's points. Handle sorts an event by its type. A left press inside the design area sets
 * finger_, and motion, release and loss of focus reach the stage only while it is set.
 * FollowEditBox keeps SDL's text input in step with the stage's edit box and records it in
 * edit_box_, which OnKey reads to tell whether a paste has anywhere to go.
 */
#include "sdl/input.h"

#include <algorithm>
#include <array>

#include "sdl/handles.h"

namespace sdl {

using engine::Key;

namespace {

using TextPtr = Owned<char, SDL_free>;

struct Binding {
  SDL_Keycode code;
  Key key;
  // SDL sends further key-downs while a key is held; with false those are dropped, and a held key
  // acts once.
  bool repeats = false;
};

constexpr auto kBindings = std::to_array<Binding>({
    {SDLK_ESCAPE, Key::kBack},
    {SDLK_AC_BACK, Key::kBack},
    {SDLK_MENU, Key::kMenu},
    {SDLK_RETURN, Key::kReturn},
    {SDLK_KP_ENTER, Key::kReturn},
    {SDLK_TAB, Key::kTab},
    {SDLK_HOME, Key::kHome},
    {SDLK_END, Key::kEnd},
    {SDLK_BACKSPACE, Key::kBackspace, true},
    {SDLK_DELETE, Key::kDelete, true},
    {SDLK_LEFT, Key::kLeft, true},
    {SDLK_RIGHT, Key::kRight, true},
});

bool IsPaste(const SDL_Keysym& key) {
  return (key.sym == SDLK_v && (key.mod & KMOD_CTRL) != 0) ||
         (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

}  // namespace

Input::Input(SDL_Window* window, engine::Stage& stage) : window_(window), stage_(stage) {
  // edit_box_ starts empty, and FollowEditBox stops text input only when it had a box, so text
  // input has to start out off.
  SDL_StopTextInput();
}

void Input::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return OnButton(event.button);
    case SDL_MOUSEMOTION:
      return OnMotion(event.motion);
    case SDL_MOUSEWHEEL:
      return OnWheel(event.wheel);
    case SDL_KEYDOWN:
      return OnKey(event.key);
    case SDL_TEXTINPUT:
      return stage_.InputText(event.text.text);
    case SDL_TEXTEDITING:
      return stage_.ComposeText(event.edit.text);
    case SDL_TEXTEDITING_EXT:
      // The receiver of this event has to free its text; TextPtr does so once ComposeText has
      // returned.
      return stage_.ComposeText(TextPtr(event.editExt.text).get());
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) AbandonTouch();
      return;
    default:
      return;
  }
}

void Input::FollowEditBox() {
  const std::optional<engine::Rect> box = stage_.TextInputBox();
  if (!box) {
    if (edit_box_) SDL_StopTextInput();
    edit_box_.reset();
    return;
  }
  const SDL_Rect area = WindowViewport().ToPixels(*box);
  if (edit_box_ && SDL_RectEquals(&*edit_box_, &area)) return;
  if (!edit_box_) SDL_StartTextInput();
  SDL_SetTextInputRect(&area);
  edit_box_ = area;
}

Viewport Input::WindowViewport() const {
  SDL_Point size{};
  SDL_GetWindowSize(window_, &size.x, &size.y);
  return {size.x, size.y};
}

engine::Vec2 Input::ToPoints(int x, int y) const {
  return WindowViewport().ToPoints({static_cast<float>(x), static_cast<float>(y)});
}

void Input::OnButton(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const engine::Vec2 point = ToPoints(event.x, event.y);
  if (event.state == SDL_PRESSED) {
    // Things that have slid out of the picture lie under the black bars.
    if (!kDesignArea.Contains(point)) return;
    finger_ = point;
    stage_.TouchBegan(point);
  } else if (finger_) {
    // A release outside the design area is passed on too, so that a touch the stage saw begin also
    // ends.
    finger_.reset();
    stage_.TouchEnded(point);
  }
}

void Input::OnMotion(const SDL_MouseMotionEvent& event) {
  if (!finger_) return;
  finger_ = ToPoints(event.x, event.y);
  stage_.TouchMoved(*finger_);
}

void Input::OnWheel(const SDL_MouseWheelEvent& event) {
  // Rightward counts like downward: preciseX 1 with preciseY 0 gives -1.
  stage_.Wheel(ToPoints(event.mouseX, event.mouseY), event.preciseY - event.preciseX);
}

void Input::OnKey(const SDL_KeyboardEvent& event) {
  if (IsPaste(event.keysym)) {
    if (edit_box_) stage_.InputText(TextPtr(SDL_GetClipboardText()).get());
    return;
  }
  const auto* binding = std::ranges::find(kBindings, event.keysym.sym, &Binding::code);
  if (binding != kBindings.end() && (binding->repeats || event.repeat == 0)) stage_.PressKey(binding->key);
}

// The release may go to another window, and the button would stay held.
void Input::AbandonTouch() {
  if (!finger_) return;
  // finger_ is cleared last, as the touch ends where it says; a release that still arrives then
  // finds it empty and is ignored.
  stage_.CancelPresses();
  stage_.TouchEnded(*finger_);
  finger_.reset();
}

}  // namespace sdl
