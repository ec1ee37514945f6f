#pragma once

#include <string_view>

#include "engine/geometry.h"

// The marquee: system messages that run across the top of the screen, one after another.
namespace game {

void InsertNoticeCache(std::string_view text);
bool IsNoticeRunning();
// Starts showing the queue; it stops by itself when the queue is empty.
void UINoticeShowConstant();
// Drops the line on screen and those waiting, as for another role.
void ForgetNotices();
// Where the bar runs, over whatever is open. A title kept out of it is never hidden.
engine::Rect NoticeBand();

}  // namespace game
