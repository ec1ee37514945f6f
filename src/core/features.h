#pragma once

#include <string_view>

#include "core/bag.h"

// What one feature offers to the others and to the core. Each is defined in its owner's folder.
namespace game {

// launch

void Logo_ShowEvent();
// Clears the screen first.
void LoginMenuShow();
// Shows the login menu, toasts why, and connects to the login server anew.
void ReturnToLogin(std::string_view reason);

// battle

void SysCopyShow();
void UISysCopyStageHide();
// Sweeps sent over an earlier connection will never be answered.
void ForgetSweeps();

// heroes

void SysBagShow();
void UISysFormationShow();
// The bag, opened on its soul or its inlay tab.
void SysBagShowSouls();
void SysBagShowInlay();
void LogicConfirmStrengthen(const UnitId& equipment, gItemType type, int level);
void LogicConfirmCultivate(int shop_id, const UnitId& hero);
void ForgetCultivationRequests();
// The item-information popup: to look, to buy, and to claim a capture award.
void UISysCommonItemShow(int item_id);
void UISysShopBuyItemShow(int shop_id);
void UISysBossAwardShow(int item_id, bool can_receive = false);

// hub

enum class EntryGameStatus { RETCODE_FAIL = 0, RETCODE_SUCCESS = 1, RETCODE_KillACCOUNT = 3 };
void LoadGameData(EntryGameStatus code);
void MainPageShow();
void UIMainPageOfflineShow();
void UISysNotesShow();

enum class PlayerGuideKey {
  TaskTip = 1,
  ReceiveTask,
  FinishTask,
  GoBag,
  OpenBag,
  CloseBag,
  IntoCopy,
  FirstDie,
  Equipment,
  Inlay,
  Wuhun,
  Cultivate,
  GetHero,
  Formation,
  OverTask,
  MainPage,
  Boss,
  BagHero,
  FunctionBtn,
  ChatBtn,
};
// As a help page, at any time.
void PlayerGuideShow(PlayerGuideKey step);
// Unless the step is done.
void PlayerGuideShowOnce(PlayerGuideKey step);
// Lifts a step that is waiting above the screens that have opened since.
void PlayerGuideToFront();

// Task progress: the enemies of a won battle, those of a swept stage, and what the bag holds.
void LogicTaskMonsterKill(const BagList& enemies);
void LogicTaskMonsterKill(int stage_id, int sweeps);
void LogicTaskItemGet(const BagList& bag);
// Whether a walk to the NPC resumes after the next map change.
void SetContinueAutoWay(bool resume, int npc_id);

void LogicOfflineTick(const native::RecordId& record_id, int timer_kind, int seconds_left);
void LogicRecoverEnergyTick(const native::RecordId& record_id, int timer_kind, int seconds_left);

// store

void UISysHeroEggShow();
void SysCopyCombineShow();
void UISysShopShow();
void UISysIapShow();
// The receive button of a capture award.
void UIBossAwardFormula();

}  // namespace game
