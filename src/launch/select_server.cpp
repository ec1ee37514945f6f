/*
 * Lets the player pick a game server from a table and brings back the login menu afterwards. The
 * refresh fixes the number of rows, but a row looks up its server by index again when it is built
 * and when it is clicked. A choice passes through the gTempServer globals on its way to being
 * saved.
 */
#include "core/features.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "core/settings.h"
#include "core/table.h"
#include "launch/modules.h"
#include "launch/screens.h"
#include "launch/server_list.h"

namespace game {
namespace {

constexpr engine::Size kRowSize{20, 60};  // the table gives a row its width

Screen mSelectServerLayer{"ccblogin/UISelectServer", "UISelectServerLayer"};

// Recommended and open servers share the smooth picture; maintenance alone has its own.
std::string_view ServerReturnCode(ChannelStatus status) {
  return status == ChannelStatus::kMaintenance ? "img_epair.png" : "img_smooth.png";
}

void SelectServerHide() { mSelectServerLayer.Hide(); }

void UISelectServerCloseBtnClick() {
  SelectServerHide();
  LoginMenuShow();
}

// The row count comes from serverNum, not from the servers held, so a row can be without one. With
// 5 rows and 3 servers, rows 3 and 4 give nullopt: their cells stay blank, and a click there
// closes the screen with the choice unchanged.
std::optional<ServerEntry> ServerOfRow(int row) {
  const ServerList list = SysGetServerList();
  if (row < 0 || row >= std::ssize(list.servers)) return std::nullopt;
  return list.servers[row];
}

void UISelectServerListClick(int row) {
  const auto server = ServerOfRow(row);
  const bool refused = server && server->status == ChannelStatus::kMaintenance;
  if (server && !refused) {
    ChooseServer(*server);
    // The save takes no argument, so the globals must be set before it.
    SysSaveServerData();
  }
  UISelectServerCloseBtnClick();
  if (refused) ToastShow("服务器维护中......");
}

View UISelectServerSubCreate(const ServerEntry& server, Node& parent) {
  View row = View::Load("ccblogin/UISelectServerSub", parent);
  row.SetText("ServerName", ServerTitle(server.number, server.name));
  const bool closed = server.status == ChannelStatus::kMaintenance;
  row.Node<Sprite>("ServerStatus")->SetImage(ServerReturnCode(server.status));
  row.SetVisible("ClosedCaption", closed);
  row.SetVisible("OpenCaption", !closed);
  row.SetVisible("RecommendedMark", server.recommended);
  return row;
}

void BuildRow(Node& cell, int index) {
  const auto server = ServerOfRow(index);
  if (!server) return;
  const auto button = UISelectServerSubCreate(*server, cell).Node<Button>("ServerBtn");
  button->SetTag(index);
  button->SetSelected(server->number == gTempServerID);
  button->SetHandler("UISelectServerListClick", UISelectServerListClick);
}

void RefreshLastLoginServer(std::string_view number) {
  // No stored number and a number no longer in the list end alike, with the caption shown.
  const auto server = number.empty() ? std::nullopt : SysGetServer(number);
  mSelectServerLayer.SetVisible("NoLastLoginCaption", !server);
  if (!server) return;
  // This entry is for display. Its button has neither the tag nor the handler that BuildRow gives,
  // so it is taken out.
  UISelectServerSubCreate(*server, *mSelectServerLayer.Emptied("UILastLoginLayer"))
      .Node("ServerBtn")
      ->RemoveFromParent();
}

void SelectServerRefresh() {
  const int rows = SysGetServerList().serverNum;
  engine::TableSource source;
  source.cell_size = kRowSize;
  source.count = [rows] { return rows; };
  source.build = BuildRow;
  // A tap on the cell and a click on its button end in the same handler.
  source.tap = [](Node&, int row, engine::Vec2) { UISelectServerListClick(row); };

  AddTable(*mSelectServerLayer.Node("UIselectServerLayer"), engine::Direction::kVertical, std::move(source))
      ->Reload();
  mSelectServerLayer.SetVisible("NoServersCaption", rows == 0);
  RefreshLastLoginServer(SysLoadLastLoginServer());
}

}  // namespace

void InitSelectServer() {
  mSelectServerLayer.Bind({{"UISelectServerCloseBtnClick", UISelectServerCloseBtnClick}});
}

void SelectServerShow() {
  if (mSelectServerLayer.Show()) SelectServerRefresh();
}

}  // namespace game
