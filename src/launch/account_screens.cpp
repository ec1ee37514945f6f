// The screen that takes an account for Start to log in with, and the one that registers a new account.
#include <fmt/format.h>

#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/settings.h"
#include "core/text.h"
#include "core/widgets.h"
#include "launch/login.h"
#include "launch/modules.h"
#include "launch/screens.h"

namespace game {
namespace {

using engine::EditBox;

Screen accountLoginLayer{"ccblogin/UIAccountLogin", "UIAccountLoginLayer"};
Screen accountRegisterLayer{"ccblogin/UIAccountRegister", "UIAccountRegisterLayer"};

struct Form {
  Handle<EditBox> idEditBox;
  Handle<EditBox> passwordEditBox;
  Handle<EditBox> repeatPwdEditBox;  // only to register
};

Form UIAccountLogin;
Form UIAccountRegister;

Handle<EditBox> AddBox(Node& parent, const Node& place, int max_length) {
  const auto box = createWithSprite(place, gEditBoxFontSize, gEditBoxFontColor,
                                    fmt::format("最大{}字符", max_length), gEditBoxFontColor);
  box->SetMaxLength(max_length);
  return parent.AddChild(box);
}

Handle<EditBox> AddPasswordBox(Node& parent, const Node& place) {
  auto box = AddBox(parent, place, gPasswordInputMax);
  box->SetMasked(true);
  return box;
}

Form AddForm(const Screen& screen, Node& parent) {
  Form form;
  form.idEditBox = AddBox(parent, *screen.Node("idEditorBoxBack"), gAccountInputMax);
  form.passwordEditBox = AddPasswordBox(parent, *screen.Node("passwordEditorBoxBack"));
  return form;
}

// Empty when nothing is wrong.
std::string_view Complaint(const Form& form) {
  const std::string& password = form.passwordEditBox->Value();
  if (!isRightAccount(form.idEditBox->Value())) return "帐号过短，请重新输入";
  if (!isRightPassword(password)) return "密码过短，请重新输入";
  if (form.repeatPwdEditBox && form.repeatPwdEditBox->Value() != password) return "两次密码输入不一致";
  return {};
}

// Makes what was typed the current account, or toasts why not.
bool Accept(const Form& form) {
  if (const std::string_view complaint = Complaint(form); !complaint.empty()) {
    ToastShow(complaint);
    return false;
  }
  gTempAccount = form.idEditBox->Value();
  gTempPassword = form.passwordEditBox->Value();
  return true;
}

void AccountRegisterShow() {
  accountRegisterLayer.Replace();
  Node& parent = *accountRegisterLayer.Node("UIAccountRegisterNode");
  UIAccountRegister = AddForm(accountRegisterLayer, parent);
  UIAccountRegister.repeatPwdEditBox =
      AddPasswordBox(parent, *accountRegisterLayer.Node("repeatEditorBoxBack"));
}

void UIAccountLoginCloseBtnClick() {
  AccountLoginHide();
  LoginMenuShow();
}

// The login is saved once the realm accepts it, so that a mistyped password does not replace one that works.
void UIAccountLoginFinishBtnClick() {
  if (Accept(UIAccountLogin)) UIAccountLoginCloseBtnClick();
}

void UIAccountLoginRegisterClick() {
  AccountLoginHide();
  AccountRegisterShow();
}

void UIBackLogin() {
  SysClearScreen();
  AccountLoginShow();
}

void UIAccountRegisterFinishBtnClick() {
  if (Accept(UIAccountRegister)) RegisterAccount();
}

}  // namespace

void InitAccountScreens() {
  accountLoginLayer.Bind({{"UIAccountLoginCloseBtnClick", UIAccountLoginCloseBtnClick},
                          {"UIAccountLoginFinishBtnClick", UIAccountLoginFinishBtnClick},
                          {"UIAccountLoginRegisterClick", UIAccountLoginRegisterClick}});
  accountRegisterLayer.Bind({{"UIAccountCloseBtnClick", UIBackLogin},
                             {"UIAccountRegisterFinishBtnClick", UIAccountRegisterFinishBtnClick}});
}

void AccountLoginShow() {
  accountLoginLayer.Replace();
  UIAccountLogin = AddForm(accountLoginLayer, *accountLoginLayer.Node("UIAccountLoginNode"));
  // What was taken in this run and not yet accepted comes back, rather than the saved login.
  const bool taken = !gTempAccount.empty();
  UIAccountLogin.idEditBox->SetValue(taken ? gTempAccount : LoadCredential(kUserDataAccount));
  UIAccountLogin.passwordEditBox->SetValue(taken ? gTempPassword : LoadCredential(kUserDataPassword));
}

void AccountLoginHide() { accountLoginLayer.Hide(); }
void AccountRegisterHide() { accountRegisterLayer.Hide(); }

}  // namespace game
