#pragma once

#include <cstdint>

// Each module's initialisation: it resets its state, binds its click handlers and offers its entry points.
namespace game {

void InitGlobals(std::uint64_t seed);
void InitBag();
void InitBridge();
void InitTimerList();
void InitToast();
void InitNetLoading();
void InitMessageDialog();
void InitStringTip();
void InitLevelUp();
void InitConfirmBox();

}  // namespace game
