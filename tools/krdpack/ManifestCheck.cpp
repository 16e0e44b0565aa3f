// Cross-check of table asset names with the art manifest.
#include "ManifestCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

namespace krdpack {
namespace {

// Compares what the tables name with what the art manifest lists. checkManifest first gathers the
// manifest into lookups by name: animations per sheet, sounds and pictures. It then walks the
// texture, sound, campaign and level-up tables and logs an error at the row and field that has no
// match. It relies on the indexed pack for battles and level-up entries, so the pack must be
// indexed before the call.
struct Animation {
    int frames = 0;
    int width = 0;
    int height = 0;
};

}  // namespace

void checkManifest(const Pack& pack, const Json::Value& manifest, Diagnostics& diagnostics) {
    std::map<std::string, std::map<std::string, Animation>> sheets;
    // On a const value, a missing member reads as null and iterates as empty. A manifest without
    // this list therefore gives no sheets, and each texture row is reported.
    for (const Json::Value& sheet : manifest["sheets"]) {
        auto& animations = sheets[sheet["sheet"].asString()];
        for (const Json::Value& animation : sheet["animations"]) {
            animations[animation["name"].asString()] =
                Animation{animation["frames"].asInt(), animation["size"][0].asInt(), animation["size"][1].asInt()};
        }
    }
    std::set<std::string> sounds;
    for (const Json::Value& sound : manifest["sounds"]) sounds.insert(sound["file"].asString());
    std::set<std::string> pictures;
    for (const Json::Value& picture : manifest["pictures"]) pictures.insert(picture["name"].asString());

    const Table& textures = pack.table(krd::kTexture);
    for (std::size_t index = 0; index < textures.rows.size(); ++index) {
        const int r = static_cast<int>(index);
        const Row& row = textures.rows[index];
        const auto sheet = sheets.find(row.s(3));
        if (sheet == sheets.end()) {
            diagnostics.error(textures, r, 3, "sheet \"" + row.s(3) + "\" is not in the art manifest");
            // Without the sheet there is nothing to compare the remaining fields with, so the row
            // ends at its first unmatched name.
            continue;
        }
        const auto animation = sheet->second.find(row.s(2));
        if (animation == sheet->second.end()) {
            diagnostics.error(textures, r, 2, "the manifest's sheet \"" + row.s(3) + "\" holds no \"" + row.s(2) + "\"");
            continue;
        }
        // A wrong frame count does not end the row; its anchor is still compared, so both errors
        // can appear.
        if (animation->second.frames != row.i(4)) {
            diagnostics.error(textures, r, 4, "the manifest draws " + std::to_string(animation->second.frames) +
                                                  " frames of \"" + row.s(2) + "\"");
        }
        if (row.i(5) > animation->second.width || row.i(6) > animation->second.height) {
            diagnostics.error(textures, r, 5, "the anchor lies outside the " + std::to_string(animation->second.width) +
                                                  "x" + std::to_string(animation->second.height) + " frame");
        }
    }
    const Table& soundTable = pack.table(krd::kSound);
    for (std::size_t r = 0; r < soundTable.rows.size(); ++r) {
        if (!sounds.count(soundTable.rows[r].s(3))) {
            diagnostics.error(soundTable, static_cast<int>(r), 3,
                              "sound file \"" + soundTable.rows[r].s(3) + "\" is not in the art manifest");
        }
    }
    // Battlefield art: war w uses map/scene0w (rush levels their scene number), "_night" at night.
    const Table& campaign = pack.table(krd::kBattleAndLevel);
    for (const auto& [id, battle] : pack.battles()) {
        for (const CampaignLevel& level : battle.levels) {
            const Row& row = campaign.rows[static_cast<std::size_t>(level.row)];
            // For id 10 the scene comes from field 6, raised to at least 1, so a 0 there means
            // scene 1. Other battles use their own id.
            const int scene = id == 10 ? std::max(1, row.i(6)) : id;
            char name[48];
            // Battle 3 with field 7 set to 1 gives map/scene03_night/1; otherwise it gives
            // map/scene03/1.
            std::snprintf(name, sizeof name, "map/scene%02d%s/1", scene, row.i(7) == 1 ? "_night" : "");
            if (!pictures.count(name)) {
                // The error points at field 7 for a night level and at field 6 otherwise.
                diagnostics.error(campaign, level.row, row.i(7) == 1 ? 7 : 6,
                                  std::string("the battlefield art \"") + name + "\" is not in the art manifest");
            }
        }
    }
    const Table& items = pack.table(krd::kLevelUp);
    for (const auto& [id, entry] : pack.entries(krd::kLevelUp)) {
        const std::string& icon = items.rows[static_cast<std::size_t>(entry.openRow)].s(4);
        // The manifest may list the icon under the table's name or under that name with .png
        // added; either one satisfies the check.
        if (!pictures.count(icon) && !pictures.count(icon + ".png")) {
            diagnostics.error(items, entry.openRow, 4, "icon \"" + icon + "\" is not in the art manifest");
        }
    }
}

}  // namespace krdpack
