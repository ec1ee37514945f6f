#pragma once

namespace game {

// What a reward is claimed or granted for.
enum class RewardSource { kDailySignIn = 1, kSynthesis, kTaskHandIn, kGift };

}  // namespace game
