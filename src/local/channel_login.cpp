// A sandbox in the place of a channel's login service. Each profile is one of its users.
#include <sodium.h>

#include <array>
#include <utility>

#include "engine/button.h"
#include "engine/error.h"
#include "engine/label.h"
#include "local/host.h"
#include "local/realm_link.h"
#include "local/services.h"

namespace local {
namespace {

constexpr std::size_t kUserIdBytes = 16;

enum class Outcome { kAuthorised = 0, kNotAuthorised = 1 };

// The id is the account's password too, so it does not come from the run's seed, which can be guessed.
std::string NewUserId() {
  if (sodium_init() < 0) throw engine::Error("There is no source of random numbers");
  std::array<unsigned char, kUserIdBytes> bytes{};
  randombytes_buf(bytes.data(), bytes.size());
  std::array<char, 2 * kUserIdBytes + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), bytes.data(), bytes.size());
}

class ChannelLogin {
 public:
  explicit ChannelLogin(Host& host) : host_(host) {
    host.OnQuery("CSysGetPlatformUserID", [this](const Json&) { return UserId(); });
    host.OnCommand("CSysShowSdkLoginView", [this](const Json&) { ShowSheet(); });
    host.OnForestalled("AutoRegisterLoginCallback", [this] {
      if (sheet_) sheet_->RemoveFromParent();
    });
    host.Realm().Watch("ConnectLoginCallback", [this](const Json& arguments) {
      if (!arguments.empty() && arguments[0] == kLoggedIn) KeepNewUser();
    });
  }

 private:
  static constexpr int kLoggedIn = 1;

  std::string UserId() {
    if (std::string id = host_.Credentials().Get(kPlatformUserIdKey); !id.empty()) return id;
    if (new_user_.empty()) new_user_ = NewUserId();
    std::string id = new_user_;
    // Saved credentials that cannot be read may yet be mended, so a new user replaces them only once it is
    // let in.
    if (!host_.Credentials().Unreadable()) KeepNewUser();
    return id;
  }

  void KeepNewUser() {
    if (!new_user_.empty()) host_.Credentials().Set(kPlatformUserIdKey, std::exchange(new_user_, {}));
  }

  void ShowSheet() {
    if (sheet_) return;
    sheet_ = host_.ShowSheet("system/ChannelLogin");
    sheet_->Find<engine::Label>("Channel")->SetText(host_.GetOptions().channel);
    sheet_->Find<engine::Label>("Profile")->SetText(host_.GetOptions().profile);
    Answer("Confirm", "SandboxLoginConfirmClick", Outcome::kAuthorised);
    Answer("Cancel", "SandboxLoginCancelClick", Outcome::kNotAuthorised);
  }

  void Answer(std::string_view button, std::string handler, Outcome outcome) {
    sheet_->Find<engine::Button>(button)->SetHandler(std::move(handler), [this, outcome](int) {
      sheet_->RemoveFromParent();
      host_.Notify("AutoRegisterLoginCallback", {static_cast<int>(outcome)});
    });
  }

  Host& host_;
  engine::Handle<engine::Layout> sheet_;
  std::string new_user_;  // not saved yet
};

}  // namespace

void AddChannelLogin(Host& host) { host.Keep<ChannelLogin>(); }

}  // namespace local
