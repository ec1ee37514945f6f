// A sandbox in the place of a channel's login service. Each profile is one of its users.
#include <sodium.h>

#include <array>

#include "engine/button.h"
#include "engine/error.h"
#include "engine/label.h"
#include "local/host.h"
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
  }

 private:
  std::string UserId() {
    std::string id = host_.Credentials().Get(kPlatformUserIdKey);
    if (id.empty()) {
      id = NewUserId();
      host_.Credentials().Set(kPlatformUserIdKey, id);
    }
    return id;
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
};

}  // namespace

void AddChannelLogin(Host& host) { host.Keep<ChannelLogin>(); }

}  // namespace local
