#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "realm/requests.h"

// Each feature adds its requests to the table. Beyond that, these are all that one offers to the rest.
namespace realm {

void AddAccounts(Requests& requests);
void AddBag(Requests& requests);
void AddCampaign(Requests& requests);
void AddCapture(Requests& requests);
void AddChat(Requests& requests);
void AddFormation(Requests& requests);
void AddFriends(Requests& requests);
void AddGuide(Requests& requests);
void AddIdling(Requests& requests);
void AddLottery(Requests& requests);
void AddPayment(Requests& requests);
void AddShop(Requests& requests);
void AddSignIn(Requests& requests);
void AddSynthesis(Requests& requests);
void AddTasks(Requests& requests);
void AddTraining(Requests& requests);

// accounts.cpp: the account has logged in again, elsewhere.
bool IsDisplaced(Database& db, const Login& login);

// capture.cpp: the role no longer asks for help with a level that it has left.
void DropStaleInvitation(const Tables& tables, Role& role);

// names.cpp
std::string SuggestName(Database& db, Dice& dice, int server, std::string_view kind);

// payment.cpp: empty when the id names no pack.
std::string RecordReceipt(Database& db, RoleId role, int reward_id, std::uint64_t secret);

// residents.cpp
void SettleResidents(Database& db, const Tables& tables);
void WelcomeNewcomer(Database& db, const Role& newcomer);

// synthesis.cpp: the Reward group that a formula yields, or 0.
int YieldOf(const Tables& tables, int formula_id);

}  // namespace realm
