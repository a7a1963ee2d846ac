// The words of event reports. A report is a sort, a type and a position.
#pragma once

namespace dralm::BrenvikEvent {

// Sorts.
inline constexpr const char* Basic = "Basic";
// A sort comes first in the logged report, then the type and the position, as in Ad:Show:PetStore.
inline constexpr const char* Ad = "Ad";
inline constexpr const char* Stage = "Stage";
inline constexpr const char* Behavior = "Behavior";

// Types.
inline constexpr const char* Pre_start = "Pre_Start";
inline constexpr const char* Click = "Click";
inline constexpr const char* Impression = "Impression";
inline constexpr const char* Show = "Show";
inline constexpr const char* Inter = "Inter";
inline constexpr const char* Enter = "Enter";
inline constexpr const char* Success = "Success";
inline constexpr const char* Fail = "Fail";
inline constexpr const char* Retry = "Retry";
inline constexpr const char* Revive = "Revive";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* Start = "Start";
inline constexpr const char* Victory = "Victory";
inline constexpr const char* ClaimSuccess = "ClaimSuccess";
inline constexpr const char* ClaimRevive = "ClaimRevive";
inline constexpr const char* ClaimFail = "ClaimFail";

// Positions.
inline constexpr const char* Infantry = "BuBing";
// The soldier positions are romanised Chinese, so a search of the log for the constant's name does
// not find them.
inline constexpr const char* Archer = "GongBing";
inline constexpr const char* Magician = "FaShi";
inline constexpr const char* Infantry_Store = "BuBingStore";
inline constexpr const char* Archer_Store = "GongBingStore";
inline constexpr const char* Magician_Store = "FaShiStore";
// The value carries the mage's prefix FaShi, which the name leaves out.
inline constexpr const char* Skill = "FaShiSkill";
inline constexpr const char* PetUnlock = "PetUnlock";
// Putong, Gaoji and Xiyou in these three values mean ordinary, high-grade and rare.
inline constexpr const char* PetNormalStore = "PetPutongStore";
inline constexpr const char* PetSpecialStore = "PetGaojiStore";
inline constexpr const char* PetRareStore = "PetXiyouStore";
inline constexpr const char* RoleStore = "ZhuJiangStore";
// This text also ends BuBingStore and GongBingStore, so a log search for it needs the colon in
// front to tell them apart.
inline constexpr const char* SoldierStoreBtn = "BingStore";
// Likewise the ending of ZhuJiangStore.
inline constexpr const char* RoleStoreBtn = "JiangStore";
inline constexpr const char* PetStoreBtn = "PetStore";

// Positions that are formats, to be filled with a level.
inline constexpr const char* Level = "{0}";
// BrenvikEvent takes no level, so the caller fills it in first: level 7 gives BuBing_7.
inline constexpr const char* Infantry_Upgrade = "BuBing_{0}";
inline constexpr const char* Archer_Upgrade = "GongBing_{0}";
inline constexpr const char* Magician_Upgrade = "FaShi_{0}";

}  // namespace dralm::BrenvikEvent
