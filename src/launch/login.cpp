/*
 * Turns a press of Start, or a new registration, into requests to the realm, and handles the
 * answers, which arrive later through the callbacks offered to the native layer. Typed accounts
 * log in directly, while registrations and channel users first pass through SendRegistration and
 * ConnectRegisterCallback, which then sends the login. All of these meet in ConnectLoginCallback.
 * The account travels in gTempAccount and gTempPassword and is saved in LoggedIn, after a success.
 * The role state in the answer then decides between entering the server and creating a role.
 */
#include "launch/login.h"

#include <algorithm>
#include <utility>

#include "core/bridge.h"
#include "core/config.h"
#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/settings.h"
#include "launch/modules.h"
#include "launch/screens.h"
#include "native/entry_points.h"

namespace game {
namespace {

enum class LoginMode { kNormalModel };
enum class RoleState { RoleNotExits, RoleExits };

// Counting goes on from 4, so a wrong password is 5, a retry 6 and the last entry 7.
enum class LoginStatus {
  RETCODE_SUCCESS = 1,
  RETCODE_SERVER_CLOSE = 4,
  RETCODE_PWD_ERROR,
  RETCODE_RETRY,
  // Handled as an account that does not exist, as its toast says.
  RETCODE_ACCOUNT_ISEXIT,
};

// The values run from 1 to 5 and from 7 to 9; a 6 gets the text for an unknown reason.
enum class RegisterStatus {
  RETCODE_SUCCESS = 1,
  RETCODE_USER_SIZEOFF,
  RETCODE_STR_ILLEGALITY,
  RETCODE_ACCOUNT_USED,
  RETCODE_PWD_ERROR,
  RETCODE_FAIL = 7,
  RETCODE_UNKOWN,
  RETCODE_EMAIL_REPEAT,
};

enum class PlatformStatus {
  kSdkLoginStatusSucced,
  kSdkLoginStatusGetAuthorizationFailed,
  kSdkLoginStatusGetTokenInfoFailed,
  kSdkLoginStatusGetUserInfoFailed,
};

constexpr std::string_view kDevice = "mac";
constexpr std::string_view kStore = "appstore";
constexpr std::string_view kMiguTitleLabel = "Kestrune";
constexpr std::string_view kPlatformUserKey = "KeyOfMacAddrFromServer";

constexpr std::string_view kWrongPassword = "密码错误，请重新输入";
constexpr std::string_view kUnknownReason = "未知原因";
constexpr std::string_view kUnreadableLogin = "保存的登录信息无法读取，请重新输入";
constexpr std::string_view kUnreadableMiguUser = "保存的登录信息无法读取，再点开始将以新用户进入";

struct State {
  bool told_of_unreadable_login = false;
} state;

bool IsMigu() { return PaymentKind() == kPaymentType::PAYMENT_SDK_MIGU; }

// `phone_info` is the device name for a direct login or a retry, and the channel id for a login
// that follows a registration.
void SendLogin(std::string_view phone_info) {
  SysNetLoginGame(static_cast<int>(LoginMode::kNormalModel), config::kDeviceId, gTempAccount, gTempPassword,
                  phone_info, kStore, gTempServerID);
}

void SendRegistration(std::string_view publisher, std::string_view title_label) {
  // ConnectRegisterCallback takes the spinner down, whatever the answer.
  NetLoadingShow();
  SysAccountRegister(gTempAccount, gTempPassword, config::kContactEmail, config::kContactPhone, publisher,
                     kDevice, title_label);
}

// A channel's user id serves as both name and password. Returns whether there is one.
bool AdoptPlatformUser() {
  const std::string id = native::CSysGetPlatformUserID();
  if (id.empty()) return false;
  gTempAccount = gTempPassword = id;
  return true;
}

void HideAccountScreens() {
  AccountLoginHide();
  AccountRegisterHide();
}

// The login is saved before the role is looked at, so it is kept even when the answer says nothing
// usable about a role.
void LoggedIn(std::optional<RoleState> role) {
  SysSaveAccountPassword();
  if (IsMigu()) SaveCredential(kPlatformUserKey, gTempAccount);
  SysSaveServerData();
  SysSaveLastLoginServer(gTempServerID);
  // An empty optional differs from both values, so a missing role state stops here too, with the
  // screens left as they are.
  if (role != RoleState::RoleNotExits && role != RoleState::RoleExits) return;
  HideAccountScreens();
  LoginMenuHide();
  if (role == RoleState::RoleExits) {
    EnterChosenServer();
  } else {
    CreatRoleShow();
  }
}

// A retry clears the screen, and the player must not be left looking at nothing.
void RefuseLogin(std::string_view reason) {
  // Layers at kToastZ or above do not count as a screen, so a lone toast still brings the menu
  // back.
  const auto is_screen = [](const engine::Ref<engine::Node>& layer) { return layer->ZOrder() < kToastZ; };
  if (std::ranges::none_of(g_GameLayer->Children(), is_screen)) LoginMenuShow();
  // Comes after the menu, because LoginMenuShow begins by clearing the screen.
  ToastShow(reason);
}

void ConnectLoginCallback(LoginStatus status, std::optional<RoleState> hasRole,
                          const std::optional<std::string>& passportName,
                          const std::optional<std::string>& password) {
  NetLoadingHide();
  switch (status) {
    case LoginStatus::RETCODE_SUCCESS:
      // What the realm sends back replaces what was typed, and an absent value keeps it. This must
      // precede LoggedIn, which saves these globals.
      gTempAccount = passportName.value_or(gTempAccount);
      gTempPassword = password.value_or(gTempPassword);
      return LoggedIn(hasRole);
    case LoginStatus::RETCODE_SERVER_CLOSE:
      LoginMenuShow();
      return Dialog_LoginServerColse();
    case LoginStatus::RETCODE_RETRY:
      // The same account and server are sent again; the next answer comes back to this callback.
      SendLogin(kDevice);
      return SysClearScreen();
    case LoginStatus::RETCODE_PWD_ERROR:
      return RefuseLogin(kWrongPassword);
    case LoginStatus::RETCODE_ACCOUNT_ISEXIT:
      return RefuseLogin("账号不存在，请重新输入");
  }
  // Reached for a status that is not in the enum, since each case above returns.
  RefuseLogin(kUnknownReason);
}

// Success and a taken name do not get here, because ConnectRegisterCallback sends both on to the
// login.
std::string_view RefusalText(RegisterStatus status) {
  switch (status) {
    case RegisterStatus::RETCODE_USER_SIZEOFF:
      return "用户名太长，请重新输入";
    case RegisterStatus::RETCODE_STR_ILLEGALITY:
      return "帐号含有不合法字符，请重新输入";
    case RegisterStatus::RETCODE_PWD_ERROR:
      return kWrongPassword;
    case RegisterStatus::RETCODE_FAIL:
      return "状态码失败";
    case RegisterStatus::RETCODE_UNKOWN:
      return "未知错误";
    case RegisterStatus::RETCODE_EMAIL_REPEAT:
      return "邮件重复";
    default:
      return kUnknownReason;
  }
}

// A channel's user registers at every start, so a name that is taken is no failure: the login decides. Only
// its success saves the login, or a wrong password for a taken name would replace the one that works.
void ConnectRegisterCallback(RegisterStatus status) {
  NetLoadingHide();
  if (status != RegisterStatus::RETCODE_SUCCESS && status != RegisterStatus::RETCODE_ACCOUNT_USED) {
    return ToastShow(RefusalText(status));
  }
  SendLogin(gClientChannelID);
}

void ChannelLoginFailed(std::string_view reason) {
  native::CSysShowMessageBox(reason, "");
  // The menu precedes the dialog because showing it clears the screen.
  LoginMenuShow();
  Dialog_LoginServerColse();
}

void AutoRegisterLoginCallback(PlatformStatus status) {
  NetLoadingHide();
  switch (status) {
    case PlatformStatus::kSdkLoginStatusGetAuthorizationFailed:
      return ChannelLoginFailed("获取授权码失败");
    case PlatformStatus::kSdkLoginStatusGetTokenInfoFailed:
      return ChannelLoginFailed("获取TokenInfo失败");
    case PlatformStatus::kSdkLoginStatusSucced:
      // A success without a user id has nothing to register with, so it is reported as a failure
      // to get the user's information.
      if (AdoptPlatformUser()) return SendRegistration(gClientChannelID, config::kTitleLabel);
      [[fallthrough]];
    case PlatformStatus::kSdkLoginStatusGetUserInfoFailed:
      return ChannelLoginFailed("获取UserInfo失败");
  }
}

}  // namespace

void InitLogin() {
  state = {};
  native::Offer("ConnectLoginCallback", ConnectLoginCallback);
  native::Offer("ConnectRegisterCallback", ConnectRegisterCallback);
  native::Offer("AutoRegisterLoginCallback", AutoRegisterLoginCallback);
}

void LogIn() {
  // An account taken in this run wins over the stored one, which is loaded only when there is
  // none.
  if (gTempAccount.empty()) SysLoadAccountPassword();
  // Sent without an account, it would be answered as an account that does not exist.
  if (gTempAccount.empty() && SavedLoginUnreadable()) {
    // Hiding the menu first also stops its rebuild timer, which could otherwise replace the
    // account screen with the menu.
    LoginMenuHide();
    SysClearScreen();
    AccountLoginShow();
    return ToastShow(kUnreadableLogin);
  }
  SendLogin(kDevice);
}

void RegisterAccount() { SendRegistration(kStore, config::kTitleLabel); }

void ShowChannelLogin() {
  // Only a notice: the channel supplies the user, so its view opens all the same.
  if (SavedLoginUnreadable()) ToastShow(kUnreadableLogin);
  native::CSysShowSdkLoginView();
}

// Saved only once the realm accepts the login. With nothing to type, the player is told once that the saved
// user is unreadable, and the next Start goes on as a new one.
void RegisterMiguUser() {
  // On the first press with an unreadable login, the exchange yields false and the toast ends the
  // call. On the second it yields true, so registration goes ahead. The flag stays untouched while
  // the saved login can be read.
  if (SavedLoginUnreadable() && !std::exchange(state.told_of_unreadable_login, true)) {
    return ToastShow(kUnreadableMiguUser);
  }
  // Without a platform user id nothing is sent and the menu stays as it is.
  if (AdoptPlatformUser()) SendRegistration(gClientChannelID, kMiguTitleLabel);
}

void EnterChosenServer() {
  LoadingShow();
  SysNetEnterGame(gTempServerIp, gTempServerPort);
}

}  // namespace game
