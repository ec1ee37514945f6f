/*
 * Moves login and server globals to and from persistent storage. Credentials go to the protected
 * store, with the ordinary settings as a fallback for reading, while server data and player state
 * use the ordinary settings alone. Loading overwrites the globals, with empty text for keys that
 * were never written.
 */
#include "core/settings.h"

#include <array>
#include <charconv>
#include <utility>

#include "core/globals.h"
#include "native/seam.h"

namespace game {
namespace {

using native::Credentials;
using native::Settings;

// Pairs each key with the address of its global, so saving and loading walk the same list and
// cannot drift apart. A new server field needs one entry here and a larger array size.
constexpr std::array<std::pair<std::string_view, std::string*>, 4> kServerData{{
    {kUserDataServerName, &gTempServerName},
    {kUserDataServerIp, &gTempServerIp},
    {kUserDataServerID, &gTempServerID},
    {kUserDataServerPort, &gTempServerPort},
}};

}  // namespace

std::string LoadCredential(std::string_view key) {
  if (std::string value = Credentials().Get(key); !value.empty()) return value;
  return Settings().Get(key);
}

void SaveCredential(std::string_view key, std::string_view value) {
  Credentials().Set(key, value);
  // Wiped after the protected write. Otherwise, saving an empty value would let LoadCredential
  // fall back to the old copy and bring it back.
  if (!Settings().Get(key).empty()) Settings().Set(key, "");
}

bool SavedLoginUnreadable() { return Credentials().Unreadable(); }

void SysSaveAccountPassword() {
  SaveCredential(kUserDataAccount, gTempAccount);
  SaveCredential(kUserDataPassword, gTempPassword);
}

void SysLoadAccountPassword() {
  gTempAccount = LoadCredential(kUserDataAccount);
  gTempPassword = LoadCredential(kUserDataPassword);
}

void SysSaveServerData() {
  for (const auto& [key, global] : kServerData) Settings().Set(key, *global);
}

void SysLoadServerData() {
  for (const auto& [key, global] : kServerData) *global = Settings().Get(key);
}

void SysSaveLastLoginServer(std::string_view server_id) { Settings().Set(kUserLastLoginID, server_id); }
std::string SysLoadLastLoginServer() { return Settings().Get(kUserLastLoginID); }

void SysSaveNewPlayerState() { Settings().Set(kUserNewPlayState, "1"); }

int SysGetNewPlayerState() {
  const std::string stored = Settings().Get(kUserNewPlayState);
  // from_chars leaves this at 0 when the text is empty or does not start with a number, so a first
  // run reads as 0.
  int state = 0;
  std::from_chars(stored.data(), stored.data() + stored.size(), state);
  return state;
}

}  // namespace game
