/*
 * Walks the children of an XML node and visits those that remain after conditions and repeats.
 * Each repeat becomes a list of scopes, one for each round, and its children are unrolled again in
 * each, so repeats can nest.
 */
#include "engine/layout/unroll.h"

#include <string>
#include <vector>

#include "engine/parse.h"

namespace engine {
namespace {

constexpr int kMostRepeats = 1000;

bool IsLeftOut(pugi::xml_node node, const Scope& scope) {
  const pugi::xml_attribute condition = node.attribute("if");
  if (!condition) return false;
  // The text is not calculated outside braces: {1-1} becomes 0 and leaves the element out, while
  // 1-1 keeps it.
  const std::string text = scope.Expand(condition.value()).text;
  return text.empty() || text == "0" || text == "false";
}

// A scope for each round of a repeat.
std::vector<Scope> Rounds(pugi::xml_node repeat, const Scope& scope) {
  AllowAttributes(repeat, {"var", "from", "to", "each", "as", "if"});
  const auto counted = [&](int i) {
    return scope.With(repeat.attribute("var").value(), {std::to_string(i), scope});
  };
  const int from = scope.Expand(repeat.attribute("from").as_string("1")).Integer();

  std::vector<Scope> rounds;
  if (const pugi::xml_attribute each = repeat.attribute("each")) {
    const Value texts = scope.Expand(each.value());
    // The list sets the number of rounds; `from` only sets the first count. With a|b and from=1
    // the rounds are 1 with a, then 2 with b.
    for (int i = from; const std::string_view text : Split(texts.text, '|')) {
      rounds.push_back(counted(i++).With(RequiredAttribute(repeat, "as"), {std::string(text), scope}));
    }
    return rounds;
  }
  const int to = scope.Expand(RequiredAttribute(repeat, "to")).Integer();
  // From 1 to 1000 is the longest run allowed. A `to` below `from` gives no rounds.
  if (to - from >= kMostRepeats) throw Error("too many repeats");
  for (int i = from; i <= to; ++i) rounds.push_back(counted(i));
  return rounds;
}

}  // namespace

void Unroll(const XmlFile& file, pugi::xml_node parent, const Scope& scope, const ElementVisitor& visit) {
  for (const pugi::xml_node child : parent.children()) {
    file.At(child, [&] {
      if (child.type() != pugi::node_element) ThrowUnexpected(child);
      if (IsLeftOut(child, scope)) return;
      if (!IsElement(child, "repeat")) return visit(child, scope);
      for (const Scope& round : Rounds(child, scope)) Unroll(file, child, round, visit);
    });
  }
}

}  // namespace engine
