#pragma once

#include <type_traits>

namespace realm {

// The codes that the client has a shared text for. Requests with codes of their own declare them themselves.
// clang-format off
enum class [[nodiscard]] Status {
  Failed = 0,
  Success = 1,
  NoGold = 2,
  NoDiamonds = 3,
  BagFull = 4,
  TooManyHeroes = 5,
  StrengthenLimit = 6,
  HangUpRunning = 7,
  NoSuchHero = 8,
  NoSuchItem = 9,
  NotForSale = 10,
  SoulLevelTooHigh = 11,
  NotEquipment = 12,
  NoMaterials = 13,
  EmptyFormation = 14,
  StageClosed = 15,
  NoStamina = 16,
  FriendOffline = 18,
};
// clang-format on

constexpr bool Refused(Status status) { return status != Status::Success; }

template <class T>
concept Enumeration = std::is_enum_v<T>;

constexpr int Code(Enumeration auto value) { return static_cast<int>(value); }

}  // namespace realm
