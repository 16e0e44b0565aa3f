// The row layout of every table file: field names, types and order. The game's reader and the
// krdpack writer both walk these lists, so the two cannot disagree on a file's format.
// Header-only and free of engine types so build tools can use it.
#pragma once

#include <array>
#include <iterator>
#include <cstdint>
#include <span>
#include <string_view>

namespace krd {

// KrdRow::read takes anything that is not Int as a string, so a third type needs its own branch
// there and in whatever writes the files.
enum class FieldType : std::uint8_t { Int, String };

// Which authored object a field comes from when krdpack flattens a grouped table into rows.
enum class Part : std::uint8_t {
    // KrdRow::read ignores the part and goes by type and order alone; the part matters to
    // fieldNumber, which needs it to tell equal names apart.
    Row,       // the row itself (one record a row; nested rows of two-level tables)
    Entry,     // the group-opening entry (upgrade entries, endless entries, stories, battles)
    Level,     // a battle's level
    Group,     // a level's enemy group
    Enemy,     // an enemy of a group
    Reward,    // a level's reward (key, amount)
    ListA,     // a level's shown unit
    ListB,     // a level's preloaded unit
    Step,      // an endless step
    Weighted,  // an endless weighted enemy
};

// The name only views its characters, so it must point at text that lives as long as the table, as
// the string literals below do.
struct Field {
    std::string_view name;
    FieldType type;
    Part part;
};

// A schema owns nothing: its texts and its field list are views into constants. KrdRow keeps a
// reference to the schema, so pass one of the constants below and not a temporary.
struct TableSchema {
    std::string_view table;        // content/tables/<table>.json and the header string
    std::string_view file;         // resource name of the table file
    std::string_view messageName;  // prefix of the loader's log messages
    // The order here is the byte order in the file. Inserting, removing or retyping a field shifts
    // everything after it, so the table files must be written again and any code using fixed field
    // numbers adjusted.
    std::span<const Field> fields;

    int fieldCount() const { return static_cast<int>(fields.size()); }
    // 1-based field number of a name within a part, 0 when absent.
    constexpr int fieldNumber(std::string_view name, Part part) const {
        // Name and part must both match. In kBattleAndLevel the name "unit" occurs three times:
        // ListA gives 18, ListB gives 19 and Enemy gives 21.
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (fields[i].name == name && fields[i].part == part) return static_cast<int>(i) + 1;
        }
        // Check for 0 before using the result: KrdRow has a slot 0 that is never filled, so i(0)
        // quietly gives 0 and s(0) the empty text.
        return 0;
    }
};

// Exactly three bytes with no terminating zero, so compare or write them with a length of 3 and
// never as a C string.
inline constexpr char kMagic[3] = {'K', 'R', 'D'};
inline constexpr std::int32_t kHeaderInteger = 1;

namespace detail {
constexpr FieldType I = FieldType::Int;
constexpr FieldType S = FieldType::String;
}  // namespace detail

using detail::I;
using detail::S;

// From field 9 on, textures and events alternate: tex n is field 7 + 2n and event n is field 8 +
// 2n, so tex3 is 13 and event3 is 14.
inline constexpr Field kCharacterFields[] = {
    {"id", I, Part::Row}, {"name", S, Part::Row}, {"value1", I, Part::Row}, {"value2", I, Part::Row},
    {"building", I, Part::Row}, {"barHeight", I, Part::Row}, {"value3", I, Part::Row}, {"text", S, Part::Row},
    {"tex1", I, Part::Row}, {"event1", I, Part::Row}, {"tex2", I, Part::Row}, {"event2", I, Part::Row},
    {"tex3", I, Part::Row}, {"event3", I, Part::Row}, {"tex4", I, Part::Row}, {"event4", I, Part::Row},
    {"tex5", I, Part::Row}, {"event5", I, Part::Row}, {"tex6", I, Part::Row}, {"event6", I, Part::Row},
    {"tex7", I, Part::Row}, {"event7", I, Part::Row}, {"tex8", I, Part::Row}, {"event8", I, Part::Row},
};

// Integers p1 to p6 are fields 5 to 10 and strings t1 to t6 are fields 11 to 16, so p n is field 4
// + n and t n is field 10 + n.
inline constexpr Field kEventFields[] = {
    {"id", I, Part::Row}, {"type", I, Part::Row}, {"value", I, Part::Row}, {"delay", I, Part::Row},
    {"p1", I, Part::Row}, {"p2", I, Part::Row}, {"p3", I, Part::Row}, {"p4", I, Part::Row},
    {"p5", I, Part::Row}, {"p6", I, Part::Row},
    {"t1", S, Part::Row}, {"t2", S, Part::Row}, {"t3", S, Part::Row}, {"t4", S, Part::Row},
    {"t5", S, Part::Row}, {"t6", S, Part::Row},
    {"next", I, Part::Row}, {"sibling", I, Part::Row}, {"value2", I, Part::Row},
};

// The sound comes last, as field 9, after the integers; the other two strings are fields 2 and 3.
inline constexpr Field kTextureFields[] = {
    {"id", I, Part::Row}, {"anim", S, Part::Row}, {"sheet", S, Part::Row}, {"frames", I, Part::Row},
    {"anchorX", I, Part::Row}, {"anchorY", I, Part::Row}, {"value", I, Part::Row}, {"owner", I, Part::Row},
    {"sound", S, Part::Row},
};

inline constexpr Field kSoundFields[] = {
    {"id", I, Part::Row}, {"name", S, Part::Row}, {"file", S, Part::Row},
};

// These rows have no id field and no strings; field 1 is the shooter.
inline constexpr Field kBulletFields[] = {
    {"shooter", I, Part::Row}, {"kind", I, Part::Row}, {"area", I, Part::Row}, {"speed", I, Part::Row},
    {"projectile", I, Part::Row}, {"originX", I, Part::Row}, {"originY", I, Part::Row},
    {"muzzle", I, Part::Row}, {"muzzleX", I, Part::Row}, {"muzzleY", I, Part::Row},
    {"hit", I, Part::Row}, {"hitX", I, Part::Row}, {"hitY", I, Part::Row},
};

// Each row holds the four Entry fields, 1 to 4, followed by one level's own fields, 5 to 11.
inline constexpr Field kLevelUpFields[] = {
    {"id", I, Part::Entry}, {"name", S, Part::Entry}, {"role", I, Part::Entry}, {"icon", S, Part::Entry},
    {"level", I, Part::Row}, {"levelName", S, Part::Row}, {"honour", I, Part::Row},
    {"value1", I, Part::Row}, {"value2", I, Part::Row}, {"silver", I, Part::Row}, {"gold", I, Part::Row},
};

// The same four Entry fields and two level fields come first in every row, so v n is field 6 + n:
// v1 is 7 and v14 is 20.
inline constexpr Field kUpCharacterFields[] = {
    {"id", I, Part::Entry}, {"name", S, Part::Entry}, {"value", I, Part::Entry}, {"areaMode", I, Part::Entry},
    {"level", I, Part::Row}, {"levelName", S, Part::Row},
    {"v1", I, Part::Row}, {"v2", I, Part::Row}, {"v3", I, Part::Row}, {"v4", I, Part::Row},
    {"v5", I, Part::Row}, {"v6", I, Part::Row}, {"v7", I, Part::Row}, {"v8", I, Part::Row},
    {"v9", I, Part::Row}, {"v10", I, Part::Row}, {"v11", I, Part::Row}, {"v12", I, Part::Row},
    {"v13", I, Part::Row}, {"v14", I, Part::Row},
};

// Laid out like the list above but ending at p12: p n is field 6 + n, so the last field is 18.
inline constexpr Field kUpSkillFields[] = {
    {"id", I, Part::Entry}, {"name", S, Part::Entry}, {"value1", I, Part::Entry}, {"value2", I, Part::Entry},
    {"level", I, Part::Row}, {"levelName", S, Part::Row},
    {"p1", I, Part::Row}, {"p2", I, Part::Row}, {"p3", I, Part::Row}, {"p4", I, Part::Row},
    {"p5", I, Part::Row}, {"p6", I, Part::Row}, {"p7", I, Part::Row}, {"p8", I, Part::Row},
    {"p9", I, Part::Row}, {"p10", I, Part::Row}, {"p11", I, Part::Row}, {"p12", I, Part::Row},
};

// Parts are interleaved here and must not be regrouped. An enemy's x and y are fields 11 and 12
// while its other values are 21 to 27, and the level's fields are split into 3 to 10, 13 to 15,
// and 28 and 29.
inline constexpr Field kBattleAndLevelFields[] = {
    {"id", I, Part::Entry}, {"name", S, Part::Entry},
    {"id", I, Part::Level}, {"name", S, Part::Level}, {"attackTime", I, Part::Level},
    {"scene", I, Part::Level}, {"night", I, Part::Level}, {"text1", S, Part::Level},
    {"text2", S, Part::Level}, {"mapEndX", I, Part::Level},
    {"x", I, Part::Enemy}, {"y", I, Part::Enemy},
    {"silver", I, Part::Level}, {"points", I, Part::Level}, {"startPoints", I, Part::Level},
    {"key", I, Part::Reward}, {"amount", I, Part::Reward},
    {"unit", I, Part::ListA}, {"unit", I, Part::ListB},
    {"id", I, Part::Group},
    {"unit", I, Part::Enemy}, {"level", I, Part::Enemy}, {"boss", I, Part::Enemy},
    {"starType", I, Part::Enemy}, {"starAmount", I, Part::Enemy}, {"warning", S, Part::Enemy},
    {"coming", I, Part::Enemy},
    {"beginStory", I, Part::Level}, {"endStory", I, Part::Level},
};

// Fields 1 to 6 belong to the entry, 7 to 15 to a step and 16 to 21 to a weighted enemy. The names
// value1 and value2 appear in two parts: value1 is field 3 for Entry and 19 for Weighted.
inline constexpr Field kEndlessFields[] = {
    {"id", I, Part::Entry}, {"name", S, Part::Entry},
    {"value1", I, Part::Entry}, {"value2", I, Part::Entry}, {"value3", I, Part::Entry}, {"value4", I, Part::Entry},
    {"marker", I, Part::Step}, {"drop", I, Part::Step}, {"start", I, Part::Step}, {"end", I, Part::Step},
    {"minLevel", I, Part::Step}, {"maxLevel", I, Part::Step}, {"minCount", I, Part::Step},
    {"maxCount", I, Part::Step}, {"interval", I, Part::Step},
    {"unit", I, Part::Weighted}, {"weight", I, Part::Weighted}, {"cap", I, Part::Weighted},
    {"value1", I, Part::Weighted}, {"value2", I, Part::Weighted}, {"text", S, Part::Weighted},
};

// The nine story-node fields shared by the entry story and the level-story nodes.
inline constexpr Field kEntryStoryFields[] = {
    {"type", S, Part::Row}, {"role", S, Part::Row}, {"words", S, Part::Row}, {"unit", I, Part::Row},
    {"roleNumber", I, Part::Row}, {"x1", I, Part::Row}, {"y", I, Part::Row}, {"x2", I, Part::Row},
    {"value", I, Part::Row},
};

// A level-story row: the story id, then one node.
constexpr std::array<Field, std::size(kEntryStoryFields) + 1> levelStoryFields() {
    // A std::array, because a function cannot return a plain array; its size follows
    // kEntryStoryFields by itself.
    std::array<Field, std::size(kEntryStoryFields) + 1> fields{};
    fields[0] = {"id", I, Part::Entry};
    // Each node field moves up by one: "type" is field 1 in the entry story and field 2 here.
    // KrReadStoryNode is called with first = 1 and first = 2 to match, and it reads nine fields by
    // position, so a change to the shared list must be repeated there.
    for (std::size_t i = 0; i < std::size(kEntryStoryFields); ++i) fields[i + 1] = kEntryStoryFields[i];
    return fields;
}
// Stored as a constant of its own because kLevelStory's span points into it; a temporary array
// would leave that span dangling.
inline constexpr auto kLevelStoryFields = levelStoryFields();

inline constexpr Field kTeachingMsgFields[] = {
    {"id", I, Part::Row}, {"text1", S, Part::Row}, {"text2", S, Part::Row},
};

// The two texts are not adjacent: the integer value, field 4, lies between text at 3 and text2 at
// 5.
inline constexpr Field kItemFields[] = {
    {"id", I, Part::Row}, {"name", S, Part::Row}, {"text", S, Part::Row}, {"value", I, Part::Row},
    {"text2", S, Part::Row},
};

// The strings follow the id directly, so t n is field 1 + n and t6 is field 7.
inline constexpr Field kHonorTipsFields[] = {
    {"id", I, Part::Row}, {"t1", S, Part::Row}, {"t2", S, Part::Row}, {"t3", S, Part::Row},
    {"t4", S, Part::Row}, {"t5", S, Part::Row}, {"t6", S, Part::Row},
};

inline constexpr Field kAppStoreProductFields[] = {
    {"id", I, Part::Row}, {"name", S, Part::Row}, {"text", S, Part::Row},
    {"value1", I, Part::Row}, {"value2", I, Part::Row}, {"value3", I, Part::Row}, {"value4", I, Part::Row},
    {"text2", S, Part::Row},
};

// The span takes its length from the array, so adding a field to a list needs no count changed
// here.
inline constexpr TableSchema kCharacter{"Character", "data/Character.KRD", "CKrCharacterData", kCharacterFields};
inline constexpr TableSchema kEvent{"Event", "data/Event.KRD", "CKrEventData", kEventFields};
inline constexpr TableSchema kTexture{"Texture", "data/Texture.KRD", "CKrTextureData", kTextureFields};
inline constexpr TableSchema kSound{"Sound", "data/Sound.KRD", "CKrSoundData", kSoundFields};
inline constexpr TableSchema kBullet{"Bullet", "data/Bullet.KRD", "CKrBulletMsgInfo", kBulletFields};
inline constexpr TableSchema kLevelUp{"LevelUpInfo", "data/LevelUpInfo.KRD", "CKrLevelUpData", kLevelUpFields};
inline constexpr TableSchema kUpCharacter{"UpCharacter", "data/UpCharacter.KRD", "CKrUpCharacterData",
                                          kUpCharacterFields};
inline constexpr TableSchema kUpSkill{"UpSkill", "data/UpSkill.KRD", "CKrUpSkillData", kUpSkillFields};
inline constexpr TableSchema kBattleAndLevel{"BattleAndLevel", "data/BattleAndLevel.KRD", "CKrBattleAndLevelData",
                                             kBattleAndLevelFields};
inline constexpr TableSchema kEndless{"Endless", "data/Endless.KRD", "CKrEndlessData", kEndlessFields};
inline constexpr TableSchema kEntryStory{"EntryStory", "data/EntryStory.KRD", "KrStoryData", kEntryStoryFields};
inline constexpr TableSchema kLevelStory{"LevelStory", "data/LevelStory.KRD", "KrStoryData", kLevelStoryFields};
inline constexpr TableSchema kTeachingMsg{"TeachingMsg", "data/TeachingMsg.KRD", "CKrTeachingMsgData",
                                          kTeachingMsgFields};
inline constexpr TableSchema kItem{"Item", "data/Item.KRD", "CKrItemData", kItemFields};
inline constexpr TableSchema kHonorTips{"HonorTips", "data/HonorTips.KRD", "CKrHonorTipsData", kHonorTipsFields};
// A new schema must also be entered in kAllTables, whose size is written out: an entry too many
// does not compile, but a size too large leaves null pointers at the end.
inline constexpr TableSchema kAppStoreProduct{"AppStoreProduct", "data/AppStoreProduct.KRD",
                                              "CKrAppStoreProductData", kAppStoreProductFields};

// Every table file, in the catalogue's load order, the never-loaded store-product table last.
inline constexpr std::array<const TableSchema*, 16> kAllTables = {
    &kCharacter, &kEvent,   &kItem,       &kSound,      &kTeachingMsg, &kTexture,        &kHonorTips,
    &kLevelUp,   &kUpCharacter, &kUpSkill, &kBullet,    &kEndless,     &kEntryStory,     &kLevelStory,
    &kBattleAndLevel, &kAppStoreProduct,
};

}  // namespace krd
