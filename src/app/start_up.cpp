/*
 * Starts the game on the current stage. StartUp installs the native layer and an error handler,
 * runs the initialisers of all modules group by group, and then dispatches Main, which builds the
 * scene, publishes it in globals and shows the logo. A stage must already be current when StartUp
 * is called, since the atlases and the handlers are attached to it.
 */
#include "app/start_up.h"

#include "battle/modules.h"
#include "core/bridge.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/modules.h"
#include "core/overlays.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "heroes/modules.h"
#include "hub/modules.h"
#include "launch/modules.h"
#include "store/modules.h"

namespace game {
namespace {

constexpr int kGameLayerZ = 2;  // above the walkable scene

// Takes the seed for the globals, which are set up before the rest of the core. The atlases go to
// the current stage's assets, so a new stage needs this call again.
void InitCore(std::uint64_t seed) {
  InitGlobals(seed);
  InitBridge();
  InitBag();
  InitTimerList();
  InitToast();
  InitNetLoading();
  InitMessageDialog();
  InitStringTip();
  InitLevelUp();
  InitConfirmBox();
  for (const char* atlas : {"ResIcon/resicon.plist", "ResIcon/level.plist", "ResIcon/orther.plist"}) {
    engine::Stage::Current().GetAssets().AddAtlas(atlas);
  }
}

void InitLaunch() {
  InitRoad();
  InitSelectServer();
  InitLoginMenu();
  InitAccountScreens();
  InitLogin();
  InitCreateRole();
  InitOpeningStory();
}

void InitHub() {
  InitMainPage();
  InitSettingsScreen();
  InitAnnouncement();
  InitNotice();
  InitGuide();
  InitTaskLists();
  InitTaskRequests();
  InitAutoWay();
  InitTaskScreen();
  InitTaskRows();
  InitNpcDialogue();
  InitWorldMap();
  InitTransport();
  InitSignIn();
  InitRewards();
  InitHangUp();
  InitEnergy();
  InitFriends();
  InitFriendPopups();
  InitFriendHelp();
  InitChat();
}

void InitBattle() {
  InitBattleEffects();
  InitBattleReplay();
  InitBattleScreen();
  InitResultScreens();
  InitCopyScreen();
  InitStageScreen();
  InitSweepDialog();
}

void InitHeroes() {
  InitHeroStrip();
  InitItemPopup();
  InitFormation();
  InitBagScreen();
  InitHeroPane();
  InitItemGrid();
  InitCultivation();
  InitGemInlay();
  InitSoulInlay();
  InitBagPopups();
  InitHeroPopup();
  InitBagAnswers();
}

void InitStore() {
  InitGoShopTip();
  InitShop();
  InitRecharge();
  InitLottery();
  InitEggAwards();
  InitCombine();
  InitCapture();
  InitCaptureBoxes();
}

// Keys other than back are ignored. With one kind of payment the game exits at once; with the
// others the player is asked first.
void OnKey(engine::Key key) {
  if (key != engine::Key::kBack) return;
  if (PaymentKind() == kPaymentType::PAYMENT_SDK_MIGU) {
    SysExitGame();
  } else {
    MessageDialogShow("您确定离开游戏吗");
  }
}

// Frames the message and its traceback between two rules of 40 dashes and writes them as a single
// log entry, so that they stay together.
void LogTraceback(std::string_view message, std::string_view traceback) {
  const std::string rule(40, '-');
  engine::log::Write(engine::log::Level::kError,
                     fmt::format("\n{}\nERROR: {}\n\n{}\n{}", rule, message, traceback, rule));
}

void Main() {
  engine::Stage& stage = engine::Stage::Current();
  const auto scene = native::CWarGameScene::create();
  g_GameScene = scene;
  // The game layer is a child of the scene, and both are put into globals before the logo is shown
  // at the end.
  g_GameLayer = scene->AddChild(engine::Make<engine::Layer>(), kGameLayerZ);
  stage.SetKeyHandler(OnKey);
  stage.RunScene(scene);

  SysSetFirstSearchPath("KestruneRootPath/");
  gClientChannelID = native::CSysGetChannelID();
  engine::log::Info("Channel {}", gClientChannelID);
  // Music is on only if the channel id reads as the number 1, so the id has to be fetched first.
  IsPlayMusic = native::ReadNumber(gClientChannelID) == 1;
  Logo_ShowEvent();
}

}  // namespace

void StartUp(native::Layer& layer, std::uint64_t seed, std::function<void(std::string_view)> on_error) {
  // Comes first because the code below, Main included, calls into the native layer.
  native::Install(layer);
  // Set before the modules and Main run. It takes over on_error, which may be empty: calling an
  // empty std::function would throw, hence the test. The log entry is written before the callback
  // runs, so it is kept even if that throws.
  engine::Stage::Current().SetErrorHandler([on_error = std::move(on_error)](auto message, auto traceback) {
    LogTraceback(message, traceback);
    if (on_error) on_error(message);
  });

  InitCore(seed);
  InitLaunch();
  InitHub();
  InitBattle();
  InitHeroes();
  InitStore();
  // Dispatched rather than called, so that an exception in Main reaches the handler set above.
  engine::Stage::Current().Dispatch(Main);
}

}  // namespace game
