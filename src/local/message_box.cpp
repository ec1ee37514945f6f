/*
 * Shows a message with an Ok button on a sheet above the game, either for the native call or for a
 * service that wants to know when it is closed.
 */
#include "engine/button.h"
#include "engine/label.h"
#include "local/host.h"
#include "local/services.h"

namespace local {

void AddMessageBox(Host& host) {
  host.OnCommand("CSysShowMessageBox", [&host](const Json& arguments) {
    ShowMessageBox(host, arguments.at(0).get<std::string>(), arguments.at(1).get<std::string>());
  });
}

void ShowMessageBox(Host& host, std::string_view text, std::string_view title,
                    std::function<void()> on_close) {
  const auto box = host.ShowSheet("system/MessageBox");
  // An empty title leaves the one in the layout.
  if (!title.empty()) box->Find<engine::Label>("Title")->SetText(title);
  box->Find<engine::Label>("Text")->SetText(text);
  // Bound to the button itself, since several boxes may be open.
  box->Find<engine::Button>("Ok")->SetHandler("SystemMessageBoxClick",
                                              [box, on_close = std::move(on_close)](int) {
                                                // The box goes first, so on_close runs with it
                                                // already off the scene. Callers may leave on_close
                                                // empty, and calling an empty std::function would
                                                // throw.
                                                box->RemoveFromParent();
                                                if (on_close) on_close();
                                              });
}

}  // namespace local
