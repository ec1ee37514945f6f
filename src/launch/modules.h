#pragma once

namespace game {}  // namespace game
