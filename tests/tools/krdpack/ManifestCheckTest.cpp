// Table asset names against an art manifest built here from the pack itself, then broken.
#include "ManifestCheck.h"
#include "PackSource.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

// Built from the same documents as the pack, the manifest agrees with it by construction, so each
// case needs to introduce only its own disagreement.
Json::Value manifestOf(std::map<const krd::TableSchema*, Json::Value>& documents) {
    Json::Value manifest;
    // Several texture rows can share a sheet. Keying by sheet name gathers their animations under
    // one entry instead of listing the sheet repeatedly.
    std::map<std::string, Json::Value> sheets;
    for (const Json::Value& row : documents[&krd::kTexture]["rows"]) {
        Json::Value animation;
        animation["name"] = row["anim"];
        animation["frames"] = row["frames"];
        // The frame is made large enough to contain its anchor: an anchor of 40, 60 gives a frame
        // 80 wide and 72 high. The "small frame" case then cuts the width to 1.
        animation["size"].append(row["anchorX"].asInt() * 2);
        animation["size"].append(row["anchorY"].asInt() + 12);
        sheets[row["sheet"].asString()]["sheet"] = row["sheet"];
        sheets[row["sheet"].asString()]["animations"].append(animation);
    }
    for (auto& [name, sheet] : sheets) manifest["sheets"].append(sheet);
    for (const Json::Value& row : documents[&krd::kSound]["rows"]) {
        Json::Value sound;
        sound["file"] = row["file"];
        manifest["sounds"].append(sound);
    }
    // Icons are added before the maps, so pictures[0] is an icon. The "missing icon" case relies
    // on that order.
    for (const Json::Value& entry : documents[&krd::kLevelUp]["entries"]) {
        Json::Value picture;
        picture["name"] = entry["icon"];
        manifest["pictures"].append(picture);
    }
    // The map names are written out because they are not taken from the documents: four scenes,
    // each with a day and a night picture.
    for (const char* map : {"map/scene01/1", "map/scene02/1", "map/scene03/1", "map/scene04/1", "map/scene01_night/1",
                            "map/scene02_night/1", "map/scene03_night/1", "map/scene04_night/1"}) {
        Json::Value picture;
        picture["name"] = map;
        manifest["pictures"].append(picture);
    }
    return manifest;
}

TEST(ManifestCheck, EveryAssetNameMustBeBuilt) {
    struct Case {
        const char* fault;
        std::function<void(Json::Value&)> breakIt;
        const char* message;  // nullptr: passes
    };
    // The first case changes nothing and must pass, which proves that the generated manifest is
    // acceptable before the others break it.
    const Case cases[] = {
        {"agreeing manifest", [](Json::Value&) {}, nullptr},
        {"missing sheet", [](Json::Value& m) { m["sheets"][0]["sheet"] = "role/gone"; }, "is not in the art manifest"},
        {"other frame count", [](Json::Value& m) { m["sheets"][0]["animations"][0]["frames"] = 99; }, "draws 99 frames"},
        {"missing animation", [](Json::Value& m) { m["sheets"][0]["animations"][0]["name"] = "x"; }, "holds no"},
        {"small frame", [](Json::Value& m) { m["sheets"][0]["animations"][0]["size"][0] = 1; }, "outside the"},
        {"missing sound", [](Json::Value& m) { m["sounds"][0]["file"] = "sound/none.wav"; }, "sound file"},
        {"missing icon", [](Json::Value& m) { m["pictures"][0]["name"] = "icon/none"; }, "icon"},
        {"missing night map",
         [](Json::Value& m) {
             for (Json::Value& picture : m["pictures"]) {
                 if (picture["name"] == "map/scene02_night/1") picture["name"] = "map/other";
             }
         },
         "\"map/scene02_night/1\" is not in the art manifest"},
    };
    auto documents = packsource::readDocuments();
    krdpack::Diagnostics build;
    // One pack serves all the cases, because they alter only the manifest and the check takes the
    // pack as it is.
    const krdpack::Pack pack = packsource::buildPack(documents, build);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // The manifest is rebuilt each time so that one case's damage doesn't carry over into the
        // next.
        Json::Value manifest = manifestOf(documents);
        c.breakIt(manifest);
        krdpack::Diagnostics diagnostics;
        krdpack::checkManifest(pack, manifest, diagnostics);
        // This covers both directions: a case with a message must fail and the one without must
        // pass.
        EXPECT_EQ(diagnostics.failed(), c.message != nullptr);
        if (c.message && !diagnostics.lines().empty()) {
            // Only the first line is compared, so the intended fault has to be the first one
            // reported.
            EXPECT_NE(diagnostics.lines().front().find(c.message), std::string::npos) << diagnostics.lines().front();
        }
    }
}

}  // namespace
