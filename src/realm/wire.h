#pragma once

#include <span>
#include <string>

#include "realm/rewards.h"
#include "realm/role.h"
#include "realm/society.h"

// The JSON texts that the client reads. Their shapes are fixed by the client and stand only here.
namespace realm::wire {

std::string CurrentVersion();
std::string ServerList();

std::string Units(std::span<const Unit> units);
std::string Tasks(std::span<const Task> tasks);
std::string Timers(std::span<const Timer> timers, Time now);

std::string OneContact(const Contact& contact);
std::string Contacts(std::span<const Contact> contacts);

std::string RewardList(const Loot& loot);
std::string ItemIds(const Loot& loot);
std::string Battle(int status, std::span<const Unit> enemies, const Loot& loot);
std::string Sweep(const Loot& loot);

}  // namespace realm::wire
