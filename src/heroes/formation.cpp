// The formation screen: heroes are dragged onto its three places, and one of seven formations is chosen.
#include "heroes/formation.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/features.h"
#include "core/overlays.h"
#include "core/power.h"
#include "core/static_tables.h"
#include "core/status.h"
#include "core/text.h"
#include "core/widgets.h"
#include "engine/stage.h"
#include "heroes/bag_widgets.h"
#include "heroes/hero_popup.h"
#include "heroes/hero_strip.h"
#include "heroes/modules.h"
#include "native/entry_points.h"

namespace game {
namespace {

constexpr int kPlaces = 3;
constexpr int kFormations = 7;
constexpr int kTakeOff = 0;  // the place that stands for none
// Measured in the touch layer's own coordinates, as is the dragged figure's position.
constexpr float kTakeOffLine = 60;
// Picks the hero's figure out of its holder, which may also hold the formation effect.
constexpr int enumHeroTag = 1;
constexpr int kDraggedZ = 100;

// How far a touch has come. Reaching kOutsideStrip is what turns it into a drag, and it keeps that
// status until release.
enum class MoveStatus { kNotMoved, kInsideStrip, kOutsideStrip };

// One touch from press to release. `hero` is set at the press, `figure` only once dragging starts.
// The start fields are filled only when the touch began on a place, so without them the hero came
// from the strip.
struct Drag {
  std::optional<UnitId> hero;
  std::optional<int> start_place;
  Handle<Node> start_figure;
  MoveStatus status = MoveStatus::kNotMoved;
  Handle<Node> figure;
};

Screen mUISysFormationLayer{"ccbbattle/UIFormation", "UIFormationLayer"};

struct State {
  // Moved by taps on the formation buttons; the server hears of it only through
  // UIFormationUseClick.
  int mCurShowFormationID = 0;  // the highlighted one, which need not be the active one
  Drag drag;
} state;

Handle<Node> Holder(int place) { return mUISysFormationLayer.Node(Numbered("UIFormationRole{}Node", place)); }
Handle<Node> TouchLayer() { return mUISysFormationLayer.Node("UIFormationTouchLayer"); }

std::optional<UnitId> HeroAt(int place) {
  // The placed heroes are keyed by the place number as text, so place 2 is looked up as "2".
  const auto placed = SysGetUppedHeros();
  const auto found = placed.find(std::to_string(place));
  return found == placed.end() ? std::nullopt : std::optional(found->second);
}

// Drawing.

void RefreshUIFormationHero(const std::optional<UnitId>& hero, int place) {
  const auto holder = Holder(place);
  // Clears the formation effect along with the old figure, so effects have to be added after this.
  holder->RemoveAllChildren();
  if (hero) AddHeroFigure(*holder, *hero)->SetTag(enumHeroTag);
}

void RefreshUIFormationFight() {
  mUISysFormationLayer.SetNumber("UIItemRoleattributeFightTTF2", SysGetMySelfFightingCapacity());
}

void RefreshUIFormationTips(int formation_id) {
  const auto row = SysGetBattleArrayRow(formation_id);
  // An id without a row, such as when no formation is active, leaves the texts and picture as they
  // were.
  if (!row) return;
  mUISysFormationLayer.SetText("UIFormationInformation2TTF", row->Name);
  const auto bonus = SysGetFormationAttrInfo(formation_id);
  mUISysFormationLayer.SetText(
      "UIFormationInformation3TTF",
      bonus ? fmt::format("{}:+{}", bonus->name, NumberText(bonus->val)) : "没有加成");

  const std::string image = fmt::format("Formation/{}.png", row->Lookface);
  const bool has_picture = engine::Stage::Current().GetAssets().FindPicture(image) != nullptr;
  const auto picture = mUISysFormationLayer.Node<Sprite>("UIFormationViewImgc1");
  picture->SetImage(has_picture ? image : "Formation/dais.png");
  picture->SetVisible(true);
}

// Adds effects without removing earlier ones, so it relies on the holders having just been
// emptied. An id of 0 means no formation is active, and then none are added.
void RefreshUIFormationHeroEffect() {
  if (SysGetMySelfBattleArrayID() == 0) return;
  for (int place = 1; place <= kPlaces; ++place) {
    if (!HeroAt(place)) continue;
    SysPlayAnimation(*Holder(place)->AddChild(SysCreateActionNode("buzheneffact")), "Animation1");
  }
}

// The heroes are redrawn before the effects, because redrawing empties the holders the effects are
// put in.
void RefreshUISysFormation() {
  if (!mUISysFormationLayer.Shown()) return;
  RefreshUIFormationAllHero();
  RedrawHeroStrip();
  RefreshUIFormationFight();
  RefreshUIFormationTips(SysGetMySelfBattleArrayID());
  RefreshUIFormationHeroEffect();
}

// Dragging.

std::optional<int> PlaceAt(Vec2 screen) {
  for (int place = 1; place <= kPlaces; ++place) {
    if (mUISysFormationLayer.Node(Numbered("UIFormationRole{}Layer", place))->ContainsScreenPoint(screen)) {
      return place;
    }
  }
  return std::nullopt;
}

// Where the dragged figure would go if it were let go now.
std::optional<int> LogicFormationGetIndex() {
  const Vec2 position = state.drag.figure->Position();
  // A place wins over the take-off line. Off the places, a y of 60 or less means take off, and
  // anything higher is no target at all.
  if (const auto place = PlaceAt(TouchLayer()->ToScreen(position))) return place;
  return position.y <= kTakeOffLine ? std::optional(kTakeOff) : std::nullopt;
}

void ShowDropHints() {
  const Drag& drag = state.drag;
  const auto target = drag.figure ? LogicFormationGetIndex() : std::nullopt;
  // Starts at 0 to include the take-off light. Without a target no number matches, so all the
  // lights go out.
  for (int place = kTakeOff; place <= kPlaces; ++place) {
    mUISysFormationLayer.SetVisible(Numbered("TargetLight{}", place), target == place);
  }
  // Taking off makes sense only for a hero that came from a place, so the area stays hidden for
  // one from the strip.
  mUISysFormationLayer.SetVisible("TakeOffArea", drag.figure && drag.start_place);
}

void LogicFormationOnTouchSprite(Vec2 point) {
  const auto place = PlaceAt(point);
  if (!place) return;
  // Empty when the place has no hero; then no figure is ever made and the touch ends without
  // effect.
  state.drag.hero = HeroAt(*place);
  state.drag.start_place = place;
  state.drag.start_figure = Holder(*place)->ChildByTag(enumHeroTag);
}

void LogicFormationOnTouchHero(const UnitId& hero) { state.drag.hero = hero; }

void LogicFormationOnSelectHero(const UnitId& hero) { UISysBagHeroTipShow(hero); }

void LogicFormationCreateSprite() {
  Drag& drag = state.drag;
  // Called on each move past the strip, but makes the figure just once.
  if (!drag.hero || drag.figure) return;
  drag.figure = AddHeroFigure(*TouchLayer(), *drag.hero, kDraggedZ);
  // Hidden rather than removed, so that a cancelled or refused move can bring it back.
  if (drag.start_figure) drag.start_figure->SetVisible(false);
  // Until here the strip may hear the same touch; from now on it belongs to the drag.
  engine::Stage::Current().ClaimTouch();
}

void LogicFormationMoveSprite(Vec2 point) {
  if (!state.drag.figure) return;
  state.drag.figure->SetPosition(TouchLayer()->ToLocal(point));
  ShowDropHints();
}

// The first move outside the strip only sets the status, and the next one creates the figure. The
// status is not checked again after that, so dragging back over the strip does not end the drag.
// While the finger stays inside, each move tests anew.
void LogicFormationMove(Vec2 point) {
  if (state.drag.status == MoveStatus::kOutsideStrip) {
    LogicFormationCreateSprite();
    LogicFormationMoveSprite(point);
  } else {
    const bool inside = mUISysFormationLayer.Node("UIFormationHeadIconLayer")->ContainsScreenPoint(point);
    state.drag.status = inside ? MoveStatus::kInsideStrip : MoveStatus::kOutsideStrip;
  }
}

void LogicFormationOnFinishSelect(std::optional<int> target) {
  const Drag& drag = state.drag;
  // From place 2, a drop on 3 sends 3 and a drop on the take-off area sends 0, while a drop on 2
  // or on no target sends nothing and shows the figure again. After a send it stays hidden until
  // the answer comes.
  if (target && target != drag.start_place) {
    SysNetEmbattle(*drag.hero, *target);
    NetLoadingShow();
  } else if (drag.start_figure) {
    drag.start_figure->SetVisible(true);
  }
}

void LogicFormationRelease() {
  if (state.drag.figure) state.drag.figure->RemoveFromParent();
  state.drag = {};
  // With the drag cleared there is no figure, so this turns off every hint.
  ShowDropHints();
}

void LogicFormationMoveEnd(Vec2 /*point*/) {
  // The target is read from the dragged figure's position, so this must come before the release
  // removes it.
  if (state.drag.figure) LogicFormationOnFinishSelect(LogicFormationGetIndex());
  LogicFormationRelease();
}

// Buttons and answers.

void LogicSetFormationBtnState(int formation_id, bool selected) {
  const auto button =
      mUISysFormationLayer.Root()->Find<Button>(Numbered("UIFormationViewBtn{}", formation_id));
  // The shown id can be 0 when no formation is active, so an id without a button is passed over.
  if (button) button->SetSelected(selected);
}

void UIFormationViewClick(int formation_id) {
  // A child tagged with the formation's number is its lock, and a locked formation cannot be
  // highlighted.
  const auto lock = mUISysFormationLayer.Node("UIFormationViewLayer")->ChildByTag(formation_id);
  if (lock) return;
  LogicSetFormationBtnState(state.mCurShowFormationID, false);
  LogicSetFormationBtnState(formation_id, true);
  state.mCurShowFormationID = formation_id;
}

void UIFormationUseClick() {
  SysNetBattleArray(state.mCurShowFormationID);
  NetLoadingShow();
}

void UISysFormationHide() { mUISysFormationLayer.Hide(); }

void UIFormationCloseClick() {
  UISysFormationHide();
  MainPageShow();
}

void ShowChange(std::string_view timeline) {
  RefreshUISysFormation();
  if (mUISysFormationLayer.Shown()) mUISysFormationLayer.Root()->Play(timeline);
}

void NetResponseEmbattleCallBack(int status) {
  if (Succeeded(status)) return ShowChange("HeroMoved");
  // The release has already forgotten which figure was hidden, so the figures on all places are
  // made visible. The screen may have been closed while the answer was under way.
  for (int place = 1; mUISysFormationLayer.Shown() && place <= kPlaces; ++place) {
    if (const auto figure = Holder(place)->ChildByTag(enumHeroTag)) figure->SetVisible(true);
  }
}

void UISetFormationCallBack(int status) {
  if (Succeeded(status)) return ShowChange("FormationChanged");
  MessageDialogShow("阵型中缺少英雄或阵型无变化，请拖动英雄到阵型中重新选择", /*single_button=*/true);
}

}  // namespace

void InitFormation() {
  state = {};
  // Closing the screen in the middle of a drag must not leave handles to its nodes behind.
  mUISysFormationLayer.OnRemoved([] { state = {}; });
  mUISysFormationLayer.BindNumbered("UIFormationViewClick{}", kFormations, UIFormationViewClick);
  mUISysFormationLayer.Bind(
      {{"UIFormationUseClick", UIFormationUseClick},
       {"UIFormationCloseClick", UIFormationCloseClick},
       {"UIFormationMenuhelpClick", [] { PlayerGuideShow(PlayerGuideKey::Formation); }}});
  native::Offer("NetResponseEmbattleCallBack", NetResponseEmbattleCallBack);
  native::Offer("UISetFormationCallBack", UISetFormationCallBack);
}

void UISysFormationShow() {
  if (!mUISysFormationLayer.Show()) return;
  BagHeroTableViewLayer::create(*mUISysFormationLayer.Node("UIFormationHeadIconLayer"),
                                {.tap = LogicFormationOnSelectHero, .press = LogicFormationOnTouchHero});
  // It lies over the strip, so it hears each touch first, and it leaves the touch to the strip too.
  TouchLayer()->SetTouchListener({.began =
                                      [](Vec2 point) {
                                        LogicFormationOnTouchSprite(point);
                                        // True wherever the touch begins, so moves are also
                                        // followed for a touch that starts on the strip.
                                        return true;
                                      },
                                  .moved = LogicFormationMove,
                                  .ended = LogicFormationMoveEnd});
  // The highlight starts on the active formation, so pressing use without choosing sends that one
  // again.
  state.mCurShowFormationID = SysGetMySelfBattleArrayID();
  LogicSetFormationBtnState(state.mCurShowFormationID, true);
  RefreshUISysFormation();
}

void RefreshFormationHeroView() {
  if (mUISysFormationLayer.Shown()) RefreshBagHeroHeroView();
}

void RefreshUIFormationAllHero() {
  // Checked here as well, because this can be called from outside while the screen is closed.
  if (!mUISysFormationLayer.Shown()) return;
  for (int place = 1; place <= kPlaces; ++place) RefreshUIFormationHero(HeroAt(place), place);
}

}  // namespace game
