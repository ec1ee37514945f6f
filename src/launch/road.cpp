// From start-up to the login menu. The native layer drives every step but the first, and each new connection
// to the login server runs them all again.
#include "launch/road.h"

#include <fmt/format.h>

#include <optional>
#include <string>
#include <utility>

#include "core/bridge.h"
#include "core/config.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "core/texts.h"
#include "engine/log.h"
#include "launch/modules.h"
#include "native/entry_points.h"

namespace game {

// Turns the download stage on or off; when false, DownRes_Start goes straight to loading.
bool IsResourcesDownload;
// When false, LoadResources skips loading and opens the login menu at once.
bool IsResourcesLoad;

namespace {

enum class ConnectStateCode {
  CONNECT_DISCONNECT,
  CONNECT_CONNECTING,
  CONNECT_CONNECT_SUCCESS,
  CONNECT_SENDING_CGCONNECT,
  CONNECT_RECEIVE_CGCONNECT_SUCCESS,
  CONNECT_RECEIVE_CGCONNECT_FAIL,
  CONNECT_SERVER_CLOASE,
  CONNECT_FINISH,
};

enum class VersionStatus { RETCODE_NOTUPDATE, RETCODE_UPDATE };

// Counting starts at -1, so a success is 0, a check 1 and the last entry 10.
enum class UpdateStatus {
  kUpdateStatusInvalid = -1,
  kUpdateStatusSuccessed,
  kUpdateStatusChecking,
  kUpdateStatusCheckFailed,
  kUpdateStatusDownloading,
  kUpdateStatusDownloadFailed,
  kUpdateStatusDownloadSuccessed,
  kUpdateStatusUncompressing,
  kUpdateStatusUncompressSuccessed,
  kUpdateStatusUncompressFailed,
  kUpdateStatusNothingToUpdate,
  kUpdateStatusNeedToUpdate,
};

constexpr int kResourcePort = 21001;
// Resources are versioned apart from the client.
constexpr std::string_view kResourcePath = "/KestruneResourceRoot/1.2.0/";

Screen update_dialog{"ccblogin/UIUpdate", "UIUpdateLayer", kLoadingZ};
// Set by ReturnToLogin and taken by the next ProgressLoadFinishCallBack, so it is repeated at most
// once.
std::optional<std::string> return_reason;  // why the road is being taken again

void UpdateShow() { update_dialog.Show(); }

void UIUpdateConfirmClick() {
  SysShowAppDownloadPage(config::kDownloadPage);
  SysExitGame();
}

void ProgressLoadFinishCallBack() {
  // Reconnecting may take only a few frames, and the new menu would clear the reason away unread.
  const std::optional<std::string> reason = std::exchange(return_reason, std::nullopt);
  // Must be asked before LoginMenuShow clears the toast. A reason whose toast has already run out
  // is not shown again.
  const bool unread = reason && IsToastPlaying(*reason);
  ProgressLoadingHide();
  LoginMenuShow();
  UISysNotesShow();
  if (unread) ToastShow(*reason);
  PlayMusicIfOn("login.mp3");
}

void LoadResources() {
  if (!IsResourcesLoad) return ProgressLoadFinishCallBack();
  // Progress and completion are reported through callbacks; ProgressLoadFinishCallBack then opens
  // the menu.
  SysLoadResource();
  ProgressSetState(gProgressState.LOADRESOURCE);
}

void DownRes_Start() {
  // With the value set by InitRoad, this is the way taken.
  if (!IsResourcesDownload) return LoadResources();
  SysSetBaseURL(fmt::format("http://{}:{}{}", config::kResourceHost, kResourcePort, kResourcePath));
  SysStartResourceUpdate();
}

// Mostly mirrors the updater's state on the progress screen. Kinds without a case only reset the
// bar, and the one that moves the road on to loading is kUpdateStatusNothingToUpdate.
void DownRes_UpdateStateCallBack(UpdateStatus state) {
  switch (state) {
    case UpdateStatus::kUpdateStatusChecking:
      ProgressSetState(gProgressState.VERSION);
      break;
    case UpdateStatus::kUpdateStatusCheckFailed:
      ProgressSetState(gProgressState.VERSION);
      native::CSysShowMessageBox("资源更新失败咯404", "");
      break;
    case UpdateStatus::kUpdateStatusDownloading:
      ProgressSetState(gProgressState.UPLOADING);
      break;
    case UpdateStatus::kUpdateStatusDownloadSuccessed:
      ProgressSetSpeed(0);
      break;
    case UpdateStatus::kUpdateStatusUncompressing:
      ProgressSetState(gProgressState.UNZIP);
      break;
    case UpdateStatus::kUpdateStatusNothingToUpdate:
      LoadResources();
      break;
    default:
      break;
  }
  // Runs after every state, so the next stage's bar starts from empty.
  ProgressSetProcess(0);
}

void ConnectVersionCallback(const native::Content& answer) {
  const auto status = answer["StatusCode"].Int();
  // An answer without a status number is ignored, and the road waits where it is.
  if (!status) return;
  switch (static_cast<VersionStatus>(*status)) {
    case VersionStatus::RETCODE_NOTUPDATE:
      // The list is requested before the resources load, so it can arrive while they do.
      // ConnectServerListCallback records it for the menu.
      SysNetServerList();
      ProgressSetState(gProgressState.SERVERLIST);
      DownRes_Start();
      ProgressSetState(gProgressState.LOADRESOURCE);
      break;
    // The road ends here: confirming opens the download page and exits, and cancelling exits too.
    case VersionStatus::RETCODE_UPDATE:
      engine::log::Info("The server wants client version {}", answer.Text("ServerVersion"));
      UpdateShow();
      break;
  }
}

void ConnectServerCallback(ConnectStateCode state) {
  switch (state) {
    case ConnectStateCode::CONNECT_CONNECTING:
      ProgressSetState(gProgressState.CONNECTTING);
      break;
    case ConnectStateCode::CONNECT_CONNECT_SUCCESS:
      // The native layer knows the version and the channel.
      native::CSysNetVersioned("", "");
      ProgressSetState(gProgressState.VERSION);
      break;
    case ConnectStateCode::CONNECT_SERVER_CLOASE:
      // The menu comes first, since showing it clears the screen and the dialog has to stay
      // visible.
      LoginMenuShow();
      Dialog_LoginServerColse();
      break;
    case ConnectStateCode::CONNECT_FINISH:
      ToastShow("完成请求");
      break;
    // The remaining states, a disconnection among them, change nothing on the screen.
    default:
      break;
  }
}

}  // namespace

void InitRoad() {
  IsResourcesDownload = false;
  IsResourcesLoad = true;
  return_reason.reset();
  update_dialog.Bind({{"UIUpdateConfirmClick", UIUpdateConfirmClick}, {"UIUpdateCancelClick", SysExitGame}});
  native::Offer("ConnectServerCallback", ConnectServerCallback);
  native::Offer("ConnectVersionCallback", ConnectVersionCallback);
  // Loading, downloading and unpacking share one bar, so their three progress callbacks go to the
  // same function.
  native::Offer("ProgressLoadPrecentCallBack", ProgressSetProcess);
  native::Offer("ProgressLoadFinishCallBack", ProgressLoadFinishCallBack);
  native::Offer("DownRes_UpdateStateCallBack", DownRes_UpdateStateCallBack);
  native::Offer("DownRes_UpdateProgressCallBack", ProgressSetProcess);
  native::Offer("DownRes_UNZipProgressCallBack", ProgressSetProcess);
  native::Offer("DownRes_UpdateSpeedCallBack", ProgressSetSpeed);
}

void Logo_ShowEvent() {
  ProgressLoadingShow();
  SysConnectLoginServer();
}

// Shows the menu at once and reconnects behind it. The toast follows the menu, which would clear
// it. The reason is stored before connecting, because the road ends in a second LoginMenuShow that
// may wipe the toast before it has been read.
void ReturnToLogin(std::string_view reason) {
  LoginMenuShow();
  ToastShow(reason);
  return_reason = reason;
  SysConnectLoginServer();
}

}  // namespace game
