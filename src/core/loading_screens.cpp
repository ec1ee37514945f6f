/*
 * Runs two separate screens, the plain loading screen and the start-up one with version and speed.
 * ProgressLoadingShow sets the start-up texts when the screen opens, and ProgressSetSpeed then
 * updates the speed label alone.
 */
#include <fmt/format.h>

#include "core/config.h"
#include "core/globals.h"
#include "core/overlays.h"
#include "core/screen.h"
#include "core/texts.h"

namespace game {
namespace {

// The window letterboxes the design size, so neither background needs stretching.
Screen loading{"ccblogin/UILoading", "UILoadingLayer", kLoadingZ};
Screen start_up{"ccblogin/UIProgressLoading", "UIProgressLoadingLayer", kLoadingZ};

constexpr int kSpeedLabelZ = 5;

// Draw counts from 1, so one is taken off: with five tips it gives 1 to 5 and the index runs from
// 0 to 4. The tip is picked at run time, hence fmt::runtime, and one without a placeholder ignores
// the hotline.
std::string RandomTip() {
  const std::string_view tip = gInfoLabelArray[gRandom.Draw(gInfoLabelArray.size()) - 1];
  return fmt::format(fmt::runtime(tip), config::kServiceHotline);
}

void SetHiddenText(std::string_view label, std::string_view text) {
  start_up.SetVisible(label, false);
  start_up.SetText(label, text);
}

}  // namespace

void LoadingShow() { loading.Show(); }
void LoadingHide() { loading.Hide(); }

void ProgressLoadingShow() {
  if (!start_up.Show()) return;
  start_up.SetText("UIVersionTTF", g_GameClientVersion);
  SetHiddenText("UIProgressInfoTTF", RandomTip());
  SetHiddenText("UIProgressStateTTF", gProgressState.LOADRESOURCE);
  SetHiddenText("UIProgressPrecentTTF", "0%");
  start_up.SetText("UIProgressSpeedTTF", "0kb/s");
  start_up.Node("UIProgressSpeedTTF")->SetZOrder(kSpeedLabelZ);
}

void ProgressLoadingHide() { start_up.Hide(); }

void ProgressSetProcess(double /*fraction*/) {}
void ProgressSetState(std::string_view /*state*/) {}

void ProgressSetSpeed(double kilobytes_per_second) {
  // At 12.5 the label reads 12.5kb/s and is visible. At zero or below it is hidden and keeps its
  // old text.
  if (kilobytes_per_second > 0) {
    start_up.SetText("UIProgressSpeedTTF", fmt::format("{}kb/s", kilobytes_per_second));
  }
  start_up.SetVisible("UIProgressSpeedTTF", kilobytes_per_second > 0);
}

}  // namespace game
