/*
 * Fills and shows two message boxes: one offers a formula and waits for the player's consent, the
 * other only informs. The offered formula's ID is kept in a variable shared by the whole namespace
 * from the moment the first box opens; agreeing closes the box, sends that ID and puts up the
 * loading overlay. UICombineCallBack in the combine screen takes the overlay down when the answer
 * arrives. InitCaptureBoxes binds the buttons, so it has to run before a box can react to them.
 */
#include "store/capture_boxes.h"

#include <fmt/format.h>

#include "core/bridge.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "core/static_tables.h"
#include "core/texts.h"
#include "store/formulas.h"
#include "store/modules.h"

namespace game {
namespace {

enum class enumBossItemIndex { TAN = 1, RECEIVE };

Screen mUIBossItem1Layer{"ccbitem/UIItemBoss1", "UIItemBoss1Layer"};
Screen mUIBossItem2Layer{"ccbitem/UIItemBoss2", "UIItemBoss2Layer"};
int saveFormulaID = 0;

// Whatever has no row is an empty text.
struct FormulaNames {
  std::string first_material;
  std::string second_material;
  std::string reward;
};

// An amount of 3 gives the item's name followed by "*3".
std::string MaterialText(const Material& material) {
  const auto item = SysGetItemInfo(material.item_id);
  return item ? fmt::format("{}*{}", item->Name, material.amount) : "";
}

FormulaNames LogicGetLackItemNames(int formula_id) {
  const auto formula = SysGetSynthesisRow(formula_id);
  if (!formula) return {};
  const Materials materials = MaterialsOf(*formula);
  const auto yield = YieldOf(*formula);
  // Only the first two of the three material slots are named, and the yield's Num is taken as an
  // item id.
  return {MaterialText(materials[0]), MaterialText(materials[1]), yield ? ItemOrBlank(yield->Num).Name : ""};
}

// An open box keeps its formula along with its text.
void SysBossItem1Show(enumBossItemIndex mode, std::string_view text, int formula_id) {
  // If the box can't be shown, the formula kept so far stays untouched.
  if (!mUIBossItem1Layer.Show()) return;
  saveFormulaID = formula_id;
  mUIBossItem1Layer.SetText("UIItemBoss1TipTTF", text);
  mUIBossItem1Layer.SetVisible("UIItemBoss1TanBtn", mode == enumBossItemIndex::TAN);
  mUIBossItem1Layer.SetVisible("UIItemBoss1ReviceBtn", mode == enumBossItemIndex::RECEIVE);
}

void SysBossItem1Hide() { mUIBossItem1Layer.Hide(); }
void SysBossItem2Hide() { mUIBossItem2Layer.Hide(); }

void SendSavedFormula() {
  SysBossItem1Hide();
  SysNetSyntheticItem(saveFormulaID);
  NetLoadingShow();
}

}  // namespace

void InitCaptureBoxes() {
  saveFormulaID = 0;
  mUIBossItem1Layer.Bind({{"UIItemBoss1TanClick", SendSavedFormula},
                          {"UIItemBoss1ReviceClick", SendSavedFormula},
                          {"UIItemBoss1CloseClick", SysBossItem1Hide}});
  mUIBossItem2Layer.Bind({{"UIItemBoss2CloseClick", SysBossItem2Hide}});
}

void SysBossShowStartTip(catapultType kind, const FlipHeroRow& row) {
  // The kind picks formula and price as a pair: GOLD takes Formula with Gold, anything else takes
  // CoinFormula with Coin.
  const bool for_gold = kind == catapultType::GOLD;
  const int formula_id = for_gold ? row.Formula : row.CoinFormula;
  const std::string cost = for_gold ? fmt::format("金币{}", row.Gold) : fmt::format("钻石{}", row.Coin);
  const FormulaNames names = LogicGetLackItemNames(formula_id);
  SysBossItem1Show(enumBossItemIndex::TAN,
                   fmt::format(gCaptureBossTip1Str, ItemOrBlank(row.ProofItem).Name, cost,
                               names.first_material, names.second_material, names.reward),
                   formula_id);
}

void SysBossShowReceiveTip(const FlipHeroRow& row) {
  // Here the reward goes before the materials, the reverse of the start text; the order has to
  // match the template's placeholders.
  const FormulaNames names = LogicGetLackItemNames(row.RewardFormula);
  SysBossItem1Show(
      enumBossItemIndex::RECEIVE,
      fmt::format(gCaptureBossTip3Str, names.reward, names.first_material, names.second_material),
      row.RewardFormula);
}

void SysBossShowLackItemTip(int boss) {
  // A boss without a level 1 row gets no tip.
  if (const auto first = First(SysGetFlipHeroRowsByItemTypeAndLevel(boss, 1))) {
    SysStringTipShow(fmt::format(gCaptureBossStr, ItemOrBlank(first->ProofItem).Name));
  }
}

void SysBossItem2Show() {
  if (mUIBossItem2Layer.Show()) mUIBossItem2Layer.SetText("UIItemBoss2TipTTF", gCaptureBossTip2Str);
}

}  // namespace game
