#pragma once

#include <string>
#include <string_view>

// What is kept between runs. A key that was never written reads as the empty text.
namespace game {

inline constexpr std::string_view kUserDataAccount = "UserDataAccount";
inline constexpr std::string_view kUserDataPassword = "UserDataPassword";
inline constexpr std::string_view kUserDataServerName = "UserDataServerName";
inline constexpr std::string_view kUserDataServerIp = "UserDataServerIp";
inline constexpr std::string_view kUserDataServerID = "UserDataServerID";
inline constexpr std::string_view kUserDataServerPort = "UserDataServerPort";
inline constexpr std::string_view kUserLastLoginID = "UserLastLoginServerID";
inline constexpr std::string_view kUserNewPlayState = "UserDataNewplayer";

// From protected storage, or else from where an earlier installation left it in the ordinary settings.
std::string LoadCredential(std::string_view key);
// Into protected storage; a copy in the ordinary settings is wiped.
void SaveCredential(std::string_view key, std::string_view value);

// The saved login, or a channel's user, cannot be read back: its file is damaged or its key is lost.
bool SavedLoginUnreadable();

// `gTempAccount` and `gTempPassword`.
void SysSaveAccountPassword();
void SysLoadAccountPassword();
// The four `gTempServer` globals.
void SysSaveServerData();
void SysLoadServerData();

void SysSaveLastLoginServer(std::string_view server_id);
std::string SysLoadLastLoginServer();

void SysSaveNewPlayerState();
int SysGetNewPlayerState();

}  // namespace game
