// Byte layouts of the three profile records (main 768 bytes, second 16, third one 16-byte
// block). The offsets are the file format; changing one makes every existing save unreadable.
#pragma once

#include <cstddef>

namespace SaveRecords {

inline constexpr std::size_t kProfileFileSize = 2048;

namespace Main {
inline constexpr std::size_t kSize = 768;
inline constexpr std::size_t kUid = 0;
inline constexpr std::size_t kNewPlayer = 4;
inline constexpr std::size_t kNickName = 5;
inline constexpr std::size_t kNickNameWidth = 12;
inline constexpr std::size_t kWarAwardState = 17;
inline constexpr std::size_t kSettings = 18;
inline constexpr std::size_t kSilver = 20;
inline constexpr std::size_t kGold = 24;
inline constexpr std::size_t kReservedByte = 28;
inline constexpr std::size_t kChapterOpen = 29;
inline constexpr std::size_t kHonor = 32;
inline constexpr std::size_t kEndlessScore = 36;
inline constexpr std::size_t kEndlessBest = 40;
inline constexpr std::size_t kUpgrades = 44;
inline constexpr std::size_t kUpgradeEntrySize = 8;  // id int32, level uint8, unlock state uint8, 2 padding
inline constexpr std::size_t kUpgradeCount = 50;
inline constexpr std::size_t kStars = 444;
inline constexpr std::size_t kStarLevels = 50;
inline constexpr std::size_t kSelection = 496;
inline constexpr std::size_t kSelectionCount = 10;
inline constexpr std::size_t kUnlocked = 536;
inline constexpr std::size_t kUnlockedCount = 50;
inline constexpr std::size_t kLevelRushStage = 736;
inline constexpr std::size_t kSupplyCrates = 740;
inline constexpr std::size_t kRushBonusPoints = 744;
inline constexpr std::size_t kChargingBoxes = 748;
inline constexpr std::size_t kFirstPayGot = 752;
inline constexpr std::size_t kInvitationClaims = 753;  // five flags, tiers 0..4
inline constexpr std::size_t kInvitationTiers = 5;
inline constexpr std::size_t kInvitedSomeone = 758;
inline constexpr std::size_t kThirdSkillSlot = 759;
inline constexpr std::size_t kReservedIntA = 760;
inline constexpr std::size_t kReservedIntB = 764;
}  // namespace Main

namespace Second {
inline constexpr std::size_t kSize = 16;
inline constexpr std::size_t kLastShareTime = 0;
inline constexpr std::size_t kShareCount = 4;
inline constexpr std::size_t kReservedIntC = 8;
inline constexpr std::size_t kFreeRevives = 12;
}  // namespace Second

namespace Third {
inline constexpr std::size_t kSize = 16;  // four award flags, then zeros to one cipher block
inline constexpr std::size_t kAwardFlags = 0;
inline constexpr std::size_t kAwardCount = 4;
}  // namespace Third

}  // namespace SaveRecords
