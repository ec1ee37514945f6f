/*
 * Turns one element of a layout into a Recipe: a factory that makes the node and the setters to
 * run on it afterwards. NodeRecipe looks the kind up in kKinds, whose row gives the factory, the
 * rule for a missing size and the attributes of that kind alone. Compose refuses unlisted
 * attribute names, then adds the size and the setters in table order. Numbers, colours and choices
 * are parsed while composing, so the closures hold finished values. Click handlers and animation
 * names are looked up later, when the button or skeleton exists.
 */
#include "engine/layout/recipes.h"

#include <algorithm>
#include <span>
#include <type_traits>

#include "engine/button.h"
#include "engine/edit_box.h"
#include "engine/layout.h"
#include "engine/parse.h"
#include "engine/scroll_view.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/stage.h"

namespace engine {
namespace {

constexpr float kStencilThreshold = 0.05F;
constexpr Color kDefaultOutline{0, 0, 0};

constexpr Named<Align> kAligns[] = {
    {"left", Align::kLeft}, {"center", Align::kCentre}, {"right", Align::kRight}};
constexpr Named<VerticalAlign> kVerticalAligns[] = {
    {"top", VerticalAlign::kTop}, {"center", VerticalAlign::kCentre}, {"bottom", VerticalAlign::kBottom}};
constexpr Named<Direction> kDirections[] = {{"horizontal", Direction::kHorizontal},
                                            {"vertical", Direction::kVertical}};

// Values, by the type that a setter takes.

template <class T>
using As = std::type_identity<T>;

// The second parameter is an empty tag carrying a type, so overload resolution picks the reader
// from the type a setter's parameter has. A parameter type without an overload here fails to
// compile.
float Read(const Value& value, As<float>) { return value.Number(); }
int Read(const Value& value, As<int>) { return value.Integer(); }
bool Read(const Value& value, As<bool>) { return ParseFlag(value.text); }
Color Read(const Value& value, As<Color>) { return ParseColor(value.text); }
Blend Read(const Value& value, As<Blend>) { return ParseBlend(value.text); }
Vec2 Read(const Value& value, As<Vec2>) { return value.Pair(); }
Size Read(const Value& value, As<Size>) { return {value.Pair().x, value.Pair().y}; }
std::string Read(const Value& value, As<std::string>) { return value.text; }
// Methods taking a string_view get each backslash followed by n as a real line break; those taking
// a std::string get the text unchanged. The result is an owned string, because the closure in Bind
// must outlive the Value.
std::string Read(const Value& value, As<std::string_view>) {
  std::string text = value.text;
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

// Each side falls back by itself: with w=100 alone and a fallback of 64x32 the result is 100x32.
Size SizeOf(const Element& element, Size fallback) {
  return {element.Number("w", fallback.width), element.Number("h", fallback.height)};
}

// Setters. The tables below give each only to nodes of its class.

template <class T, class Apply>
Setter On(Apply apply) {
  // The cast is not checked at run time, so a setter is valid only for nodes that really are a T.
  return [apply](Node& node) { apply(static_cast<T&>(node)); };
}

template <class T, class Argument>
Setter Bind(void (T::*method)(Argument), const Value& value) {
  // T and Argument are both deduced from the method pointer. The value is read here, once, and not
  // inside the closure, so a bad value throws while composing and running the setter again parses
  // nothing.
  return On<T>([method, argument = Read(value, As<Argument>{})](T& node) { (node.*method)(argument); });
}

// Hands the attribute's value to a method.
template <auto kMethod>
Setter Set(const Value& value, const Element& /*element*/) {
  return Bind(kMethod, value);
}

// Applies a label's setter to a button's caption.
template <auto kRead>
Setter OnTitle(const Value& value, const Element& element) {
  // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDeleteLeaks): the closure owns `set`.
  return On<Button>([set = kRead(value, element)](Button& button) { set(button.Title()); });
}

// The rest read several attributes, and are listed under each of them.

Setter Position(const Value& /*value*/, const Element& element) {
  // A coordinate that is left out is 0. When x and y are both present this setter is added twice
  // with the same position, which changes nothing the second time.
  return [position = Vec2{element.Number("x", 0), element.Number("y", 0)}](Node& node) {
    node.SetPosition(position);
  };
}

Setter Scale(const Value& /*value*/, const Element& element) {
  const float both = element.Number("scale", 1);
  // An axis of its own wins over the common factor: scale=2 with scaleX=3 gives (3, 2), and
  // scaleX=3 alone gives (3, 1).
  return [scale = Vec2{element.Number("scaleX", both), element.Number("scaleY", both)}](Node& node) {
    node.SetScale(scale);
  };
}

// SetAlign takes both directions together, so either attribute alone brings in the default of the
// other: left, or the vertical centre.
Setter Alignment(const Value& /*value*/, const Element& element) {
  const Align horizontal = ParseChoice(kAligns, "alignment", element.Text("align", "left"));
  const VerticalAlign vertical = ParseChoice(kVerticalAligns, "alignment", element.Text("valign", "center"));
  return On<Label>([=](Label& label) { label.SetAlign(horizontal, vertical); });
}

Setter Outline(const Value& /*value*/, const Element& element) {
  // An outlineColor without an outline gives a width of 0.
  const float width = element.Number("outline", 0);
  const Color color = element.GetColor("outlineColor", kDefaultOutline);
  return On<Label>([=](Label& label) { label.SetOutline(width, color); });
}

// Listed under selectedTextColor only, so `value` is that colour. The normal colour is read again
// from textColor because SetTitleColors takes the pair.
Setter TitleColors(const Value& value, const Element& element) {
  const Color normal = element.GetColor("textColor", {});
  const Color selected = ParseColor(value.text);
  return On<Button>([=](Button& button) { button.SetTitleColors(normal, selected); });
}

Setter Click(const Value& value, const Element& element) {
  const auto on_click = [owner = element.Owner(), name = value.text](int tag) {
    // The handler is looked up by owner and name at each click, so the owner's table may be filled
    // or changed after the button is made. A click that finds no handler does nothing.
    if (const auto handler = Stage::Current().GetOwnerTables().Find(owner, name)) handler(tag);
  };
  return On<Button>([name = value.text, on_click](Button& button) {
    // An empty name leaves the button without a handler.
    if (!name.empty()) button.SetHandler(name, on_click);
  });
}

Setter ScrolledSize(const Value& /*value*/, const Element& element) {
  // The view is worked out as in ScrollFactory, so a content side that is left out equals the
  // view's. With a view of 300x400, contentH=900 alone gives 300x900, which exceeds the view only
  // vertically.
  const Size view = SizeOf(element, element.ParentSize());
  const Size size{element.Number("contentW", view.width), element.Number("contentH", view.height)};
  return On<ScrollView>([size](ScrollView& scroll) { scroll.Container().SetContentSize(size); });
}

Setter Animation(const Value& value, const Element& /*element*/) {
  return On<Skeleton>([name = value.text](Skeleton& skeleton) {
    // Only a skeleton can tell whether it has the animation, so an unknown name throws when the
    // setter runs and not while composing. An empty name plays nothing.
    if (!name.empty() && !skeleton.Play(name)) ThrowUnknown("animation", name);
  });
}

// Attributes take effect in the order of their table. One without a reader is used in making the node.
struct Attribute {
  std::string_view name;
  Setter (*read)(const Value&, const Element&) = nullptr;
};

// Compose goes through this table for every element, before the kind's own. The entries for w and
// h have no reader because AddSize handles them, but they must be listed or they would be refused
// as unknown.
constexpr Attribute kNodeAttributes[] = {
    {"w"},
    {"h"},
    {"x", Position},
    {"y", Position},
    {"scale", Scale},
    {"scaleX", Scale},
    {"scaleY", Scale},
    {"name", Set<&Node::SetName>},
    {"anchor", Set<&Node::SetAnchor>},
    {"rotation", Set<&Node::SetRotation>},
    {"opacity", Set<&Node::SetOpacity>},
    {"color", Set<&Node::SetColor>},
    {"visible", Set<&Node::SetVisible>},
    {"z", Set<&Node::SetZOrder>},
    {"tag", Set<&Node::SetTag>},
};
constexpr Attribute kLayerAttributes[] = {{"block", Set<&Layer::SetBlocking>},
                                          {"dims", Set<&Layer::SetDims>}};
constexpr Attribute kSpriteAttributes[] = {{"image"}, {"blend", Set<&Sprite::SetBlend>}};
constexpr Attribute kPatchAttributes[] = {
    {"image"}, {"blend", Set<&Sprite::SetBlend>}, {"insets", Set<&NinePatch::SetInsets>}};
constexpr Attribute kProgressAttributes[] = {{"image"}, {"percent", Set<&ProgressBar::SetPercent>}};
constexpr Attribute kClipAttributes[] = {{"stencil"}};
// The text is set last, when font size, width, alignment and outline are already in place.
constexpr Attribute kLabelAttributes[] = {
    {"size", Set<&Label::SetFontSize>},
    {"maxWidth", Set<&Label::SetMaxWidth>},
    {"align", Alignment},
    {"valign", Alignment},
    {"outline", Outline},
    {"outlineColor", Outline},
    {"text", Set<&Label::SetText>},
};
constexpr Attribute kDigitsAttributes[] = {
    {"image"}, {"glyph"}, {"first"}, {"text", Set<&CharMapLabel::SetText>}};
// Here size, textColor, outline and text go to the caption's label, while w and h size the button
// itself. Keep textColor before selectedTextColor: TitleColors sets the pair and should have the
// last word.
constexpr Attribute kButtonAttributes[] = {
    {"image"},
    {"selectedImage"},
    {"disabledImage"},
    {"click", Click},
    {"insets", Set<&Button::SetInsets>},
    {"enabled", Set<&Button::SetEnabled>},
    {"selected", Set<&Button::SetSelected>},
    {"feedback", Set<&Button::SetFeedback>},
    {"size", OnTitle<Set<&Label::SetFontSize>>},
    {"textColor", OnTitle<Set<&Node::SetColor>>},
    {"selectedTextColor", TitleColors},
    {"textY", Set<&Button::SetTitleOffset>},
    {"outline", OnTitle<Outline>},
    {"outlineColor", OnTitle<Outline>},
    {"text", OnTitle<Set<&Label::SetText>>},
};
constexpr Attribute kEditBoxAttributes[] = {
    {"placeholder", Set<&EditBox::SetPlaceholder>},
    {"maxLength", Set<&EditBox::SetMaxLength>},
    {"masked", Set<&EditBox::SetMasked>},
    {"size", Set<&EditBox::SetFontSize>},
};
constexpr Attribute kScrollAttributes[] = {
    {"direction"},
    {"contentW", ScrolledSize},
    {"contentH", ScrolledSize},
    {"bounce", Set<&ScrollView::SetBounce>},
};
constexpr Attribute kSkeletonAttributes[] = {{"figure"}, {"animation", Animation}};

// Factories

template <class T, class... Args>
Factory Makes(Args... args) {
  // The arguments are captured by value, so the factory can run many times, and after the element
  // is gone. Each run makes a new node.
  return [=] { return Make<T>(args...); };
}

template <class T>
Factory PlainFactory(const Element& /*element*/) {
  return Makes<T>();
}

template <class T>
Factory PictureFactory(const Element& element) {
  return Makes<T>(element.Text("image"));
}

Factory PatchFactory(const Element& element) {
  // The picture is looked up while composing, because the patch starts at the picture's own size.
  // Without a frame it starts at zero size.
  const Frame* frame = Stage::Current().GetAssets().Picture(element.Text("image"));
  return Makes<NinePatch>(NameOf(frame), frame != nullptr ? frame->size : Size{});
}

Factory ClipFactory(const Element& element) {
  return Makes<ClippingNode>(element["stencil"].text, kStencilThreshold);
}

Factory DigitsFactory(const Element& element) {
  const std::string first = element.Text("first", "0");
  // The length is counted in bytes, so a character that takes several bytes in UTF-8 is refused
  // too. Without the attribute the glyphs start at the digit 0.
  if (first.size() != 1) ThrowExpected("one character", first);
  return Makes<CharMapLabel>(element["image"].text, Read(element["glyph"], As<Size>{}), first.front());
}

Factory ButtonFactory(const Element& element) {
  return Makes<Button>(
      Button::Images{element.Text("image"), element.Text("selectedImage"), element.Text("disabledImage")});
}

// The zero size is a placeholder: the kind is marked kParent, so AddSize always adds a setter with
// the real size.
Factory EditBoxFactory(const Element& /*element*/) { return Makes<EditBox>(Size{}); }

Factory ScrollFactory(const Element& element) {
  // The view's size is needed to construct the node, so it is worked out here as well as in
  // AddSize. A missing side comes from the parent: w=200 inside 640x960 gives 200x960.
  const Size view = SizeOf(element, element.ParentSize());
  return Makes<ScrollView>(view,
                           ParseChoice(kDirections, "direction", element.Text("direction", "vertical")));
}

Factory SkeletonFactory(const Element& element) { return Makes<Skeleton>(element["figure"].text); }

// Where the width or the height that an element leaves out comes from.
enum class Unsized { kOwn, kParent, kZero };

// The function in `factory` runs once while composing and reads the element; the Factory it
// returns is what makes nodes. Kinds without attributes of their own leave the span empty.
struct Kind {
  Factory (*factory)(const Element&);
  Unsized unsized;
  std::span<const Attribute> attributes;
};

// The setters in a row's table must belong to the class its factory makes, or to a base of it,
// because On casts without checking.
constexpr Named<Kind> kKinds[] = {
    {"node", {PlainFactory<Node>, Unsized::kParent}},
    {"layer", {PlainFactory<Layer>, Unsized::kParent, kLayerAttributes}},
    {"sprite", {PictureFactory<Sprite>, Unsized::kOwn, kSpriteAttributes}},
    {"patch", {PatchFactory, Unsized::kOwn, kPatchAttributes}},
    {"progress", {PictureFactory<ProgressBar>, Unsized::kOwn, kProgressAttributes}},
    {"clip", {ClipFactory, Unsized::kOwn, kClipAttributes}},
    {"label", {PlainFactory<Label>, Unsized::kZero, kLabelAttributes}},
    {"digits", {DigitsFactory, Unsized::kOwn, kDigitsAttributes}},
    {"button", {ButtonFactory, Unsized::kOwn, kButtonAttributes}},
    {"editbox", {EditBoxFactory, Unsized::kParent, kEditBoxAttributes}},
    {"scroll", {ScrollFactory, Unsized::kOwn, kScrollAttributes}},
    {"skeleton", {SkeletonFactory, Unsized::kOwn, kSkeletonAttributes}},
};

void AddSize(Recipe& recipe, Unsized unsized, const Element& element) {
  // With neither w nor h, only kParent kinds get a size setter; the others keep the size they are
  // made with.
  if (!element.Has("w") && !element.Has("h") && unsized != Unsized::kParent) return;
  Size size;
  // A sample node is made and dropped to learn its natural size, so the factory may already run
  // while composing. A 64x32 sprite with h=50 becomes 64x50, whereas a kZero label with w=300
  // becomes 300x0.
  if (unsized == Unsized::kOwn) size = recipe.make()->ContentSize();
  if (unsized == Unsized::kParent) size = element.ParentSize();
  size = SizeOf(element, size);
  recipe.setters.emplace_back([size](Node& node) { node.SetContentSize(size); });
}

Recipe Compose(Factory make, Unsized unsized, std::span<const Attribute> own, const Element& element) {
  const std::span<const Attribute> tables[] = {kNodeAttributes, own};
  // Names are checked before anything is made, so a misspelt attribute is an Error instead of
  // being ignored.
  for (const auto& [name, value] : element.All()) {
    const auto lists = [&name](auto table) {
      return std::ranges::find(table, name, &Attribute::name) != table.end();
    };
    if (std::ranges::none_of(tables, lists)) ThrowUnknown("attribute", name);
  }

  Recipe recipe{std::move(make)};
  // The size goes first, so the setters that follow find the node already sized.
  AddSize(recipe, unsized, element);
  // The tables are walked, not the element's attributes, so the order written in the layout has no
  // effect. A reader listed under several names adds one setter for each name present, which is
  // why such readers give the same result each time.
  for (const auto table : tables) {
    for (const auto& [name, read] : table) {
      if (read != nullptr && element.Has(name)) recipe.setters.push_back(read(element[name], element));
    }
  }
  return recipe;
}

}  // namespace

Recipe NodeRecipe(std::string_view kind, const Element& element) {
  // The kind's row is copied out; a kind that is not in the table is refused here.
  const auto [factory, unsized, attributes] = ParseChoice(kKinds, "element", kind);
  return Compose(factory(element), unsized, attributes, element);
}

Recipe LayoutRecipe(const LayoutPlan& plan, const Element& element) {
  // The factory keeps a reference to the plan, so the plan must outlive the recipe. A layout
  // accepts the common attributes only.
  return Compose([&plan] { return Make<Layout>(plan); }, Unsized::kOwn, {}, element);
}

// A scroll view is represented by its container, the node that ScrolledSize sizes; any other node
// stands for itself.
Node& ContentOf(Node& node) {
  auto* scroll = dynamic_cast<ScrollView*>(&node);
  return scroll != nullptr ? scroll->Container() : node;
}

}  // namespace engine
