#include "local/scene/figure.h"

#include <fmt/format.h>

#include "engine/button.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace local {
namespace {

constexpr std::string_view kAnybody = "qiaofu";  // stands in for a figure that the art lacks
constexpr float kScale = 0.88F;
constexpr float kNameMargin = 11;

}  // namespace

Figure::Figure(const Look& look, Vec2 place)
    : body_(Add<engine::Skeleton>(engine::Skeleton::Exists(look.skeleton) ? look.skeleton : kAnybody)),
      trimmings_(AddChild(engine::Layout::Load("maps/Figure"))) {
  body_->SetScale(kScale);
  body_->Play("stand");
  trimmings_->Find("Overhead")->SetPosition({0, body_->Height() * kScale});
  const auto name = trimmings_->Find<engine::Label>("FigureName");
  name->SetText(look.name);
  name->SetColor(look.name_color);
  const auto plate = trimmings_->Find("NamePlate");
  plate->SetContentSize({name->BoxInParent().width + 2 * kNameMargin, plate->ContentSize().height});
  StandAt(OnGround(place));
}

engine::Handle<Figure> PlaceFigure(engine::Node& actors, std::string node_name, const Figure::Look& look,
                                   Vec2 place) {
  const auto figure = engine::Make<Figure>(look, place);
  figure->SetName(std::move(node_name));
  return actors.AddChild(figure, figure->ZOrder());
}

void Figure::WalkTo(Vec2 goal, float speed, std::function<void()> on_arrival) {
  goal = OnGround(goal);
  if (!walk_ && goal != Position()) body_->Play("leftrun");
  Face(goal);
  walk_ = Walk{goal, speed, std::move(on_arrival)};
  SetTicking(true);
}

void Figure::Stop() {
  walk_.reset();
  SetTicking(false);
  if (body_->Animation() != "stand") body_->Play("stand");
}

void Figure::Face(Vec2 point) {
  if (point.x != Position().x) body_->SetScale({point.x < Position().x ? -kScale : kScale, kScale});
}

void Figure::SetMarker(std::string_view marker) {
  const std::string frame = fmt::format("{}.png", marker);
  const bool known = engine::Stage::Current().GetAssets().CachedFrame(frame) != nullptr;
  const auto sprite = trimmings_->Find<engine::Sprite>("Marker");
  sprite->SetVisible(known);
  if (known) sprite->SetImage(frame);
}

void Figure::SetTapHandler(std::string name, int tag, std::function<void(int)> on_tap) {
  const auto area = trimmings_->Find<engine::Button>("TapArea");
  area->SetVisible(true);
  area->SetTag(tag);
  area->SetHandler(std::move(name), std::move(on_tap));
}

void Figure::Tick(float seconds) {
  if (!walk_) return;
  const Vec2 way = walk_->goal - Position();
  const float stride = walk_->speed * seconds;
  if (stride < way.Length()) return StandAt(Position() + way * (stride / way.Length()));

  StandAt(walk_->goal);
  const auto on_arrival = std::move(walk_->on_arrival);
  Stop();
  if (on_arrival) on_arrival();
}

void Figure::StandAt(Vec2 place) {
  SetPosition(place);
  SetZOrder(DepthAt(place));
}

}  // namespace local
