// Stands in for every payment service. It takes no money: the realm itself issues the receipt.
#include <charconv>

#include "engine/button.h"
#include "engine/label.h"
#include "engine/stage.h"
#include "local/host.h"
#include "local/realm_link.h"
#include "local/services.h"

namespace local {
namespace {

constexpr int kAppStorePhone = 1;
constexpr int kAppStorePad = 2;

struct Order {
  std::string code;
  int reward_id = 0;
  std::string role_name;
  std::string reward_name;
};

Order ReadOrder(const Json& arguments) {
  Order order{.code = arguments.at(0), .role_name = arguments.at(2), .reward_name = arguments.at(3)};
  const auto reward_id = arguments.at(1).get<std::string>();
  std::from_chars(reward_id.data(), reward_id.data() + reward_id.size(), order.reward_id);
  return order;
}

class PaymentSheet {
 public:
  explicit PaymentSheet(Host& host) : host_(host) {}

  void Open(const Order& order) {
    Close();
    sheet_ = host_.ShowSheet("system/PaymentSheet");
    // Otherwise the game would ask about leaving, underneath the sheet.
    engine::Stage::Current().DismissOnBack(sheet_);
    sheet_->Find<engine::Label>("Goods")->SetText(order.reward_name);
    sheet_->Find<engine::Label>("Role")->SetText(order.role_name);
    sheet_->Find<engine::Button>("Cancel")->SetHandler("SandboxPayCancelClick", [this](int) { Close(); });
    sheet_->Find<engine::Button>("Pay")->SetHandler("SandboxPayClick", [this, order](int) {
      Close();
      Pay(order);
    });
  }

  void Close() {
    if (sheet_) sheet_->RemoveFromParent();
    sheet_ = {};
  }

 private:
  // An empty receipt goes the same way, so that the player hears of the failure.
  void Pay(const Order& order) {
    const std::string receipt = host_.Realm().IssueReceipt(order.reward_id);
    const int kind = host_.GetOptions().payment;
    if (kind == kAppStorePhone || kind == kAppStorePad) {
      host_.Notify("RequestAppStoreCallBack", Json::array({order.code, receipt}));
    } else {
      host_.Realm().Request("CSysNetPayment", Json::array({order.reward_id, receipt}));
    }
  }

  Host& host_;
  engine::Handle<engine::Layout> sheet_;
};

}  // namespace

void AddPaymentSheet(Host& host) {
  auto& sheet = host.Keep<PaymentSheet>();
  host.OnCommand("CSysPay", [&host, &sheet](const Json& arguments) {
    // A purchase is a request like any other, and a held realm gives no receipt.
    if (!host.Realm().Held()) sheet.Open(ReadOrder(arguments));
  });
  host.OnCommand("CSysStopAndClean", [&sheet](const Json&) { sheet.Close(); });
}

}  // namespace local
