// jsoncpp reader of the art manifest.
#include "Manifest.h"

#include <json/json.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>

namespace artgen {

namespace {

// Turns JSON text into typed records and stops at the first broken rule. Manifest::load reads the
// file and calls parse, which builds pictures, sheets, sounds and music one record at a time and
// then checks names across all of them. The small field readers take a "where" text naming the
// current record, so a message points to the entry at fault. Their checks end here, and because
// this function never returns, callers need no return value after it. The find methods give out
// pointers into the manifest's own lists, which stay valid only while that manifest lives and its
// lists are unchanged.
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw std::runtime_error("manifest: " + where + ": " + what);
}

// Returns a reference into v, so it must not outlive the parsed document. A key with a null value
// counts as present and is left to the caller's type check.
const Json::Value& require(const Json::Value& v, const char* key, const std::string& where) {
    if (!v.isMember(key)) fail(where, std::string("missing \"") + key + "\"");
    return v[key];
}

// A missing optional key gives an empty string, which callers treat as "not set". Required means
// only that the key exists: an empty string in the manifest still passes.
std::string text(const Json::Value& v, const char* key, const std::string& where, bool required = false) {
    if (!v.isMember(key)) {
        if (required) fail(where, std::string("missing \"") + key + "\"");
        return {};
    }
    if (!v[key].isString()) fail(where, std::string("\"") + key + "\" is not a string");
    return v[key].asString();
}

int integer(const Json::Value& v, const char* key, const std::string& where, int fallback = 0, bool required = false) {
    if (!v.isMember(key)) {
        if (required) fail(where, std::string("missing \"") + key + "\"");
        return fallback;
    }
    // jsoncpp also counts a real number without a fraction as an integer, so 3.0 passes and 3.5
    // fails.
    if (!v[key].isInt()) fail(where, std::string("\"") + key + "\" is not an integer");
    return v[key].asInt();
}

// There is no required flag. A caller that needs the value keeps the fallback of 0 and rejects it
// with its own range check, as "size" and "seconds" do.
float number(const Json::Value& v, const char* key, const std::string& where, float fallback = 0) {
    if (!v.isMember(key)) return fallback;
    if (!v[key].isNumeric()) fail(where, std::string("\"") + key + "\" is not a number");
    return v[key].asFloat();
}

// Sizes pass true for positive. An anchor passes false, since 0 is a valid anchor, and its caller
// checks the range.
void pair(const Json::Value& v, const char* key, const std::string& where, int& a, int& b, bool positive) {
    const Json::Value& p = require(v, key, where);
    if (!p.isArray() || p.size() != 2 || !p[0].isInt() || !p[1].isInt())
        fail(where, std::string("\"") + key + "\" is not a pair of integers");
    a = p[0].asInt();
    b = p[1].asInt();
    if (positive && (a <= 0 || b <= 0)) fail(where, std::string("\"") + key + "\" must be positive");
}

Colour colour(const Json::Value& v, const std::string& where) {
    try {
        return Colour::parse(text(v, "colour", where, true));
    } catch (const std::invalid_argument& e) {
        fail(where, e.what());
    }
}

float anchorOf(const std::string& align, const std::string& where) {
    if (align == "left") return 0;
    // A missing "align" arrives as an empty string and means centred.
    if (align.empty() || align == "centre") return 0.5f;
    if (align == "right") return 1;
    fail(where, "\"align\" is not left, centre or right");
}

// Needs the picture's name and size already filled in, because the position is checked against
// them.
Content readContent(const Json::Value& v, const Picture& p) {
    const std::string where = p.name + " contents";
    Content c;
    c.text = text(v, "text", where);
    c.symbol = text(v, "symbol", where);
    // The two sides are equal when both are empty or both are set, so one test catches both
    // mistakes. The motion and effect check in readAnimation works the same way.
    if (c.text.empty() == c.symbol.empty()) fail(where, "needs exactly one of \"text\" and \"symbol\"");
    const Json::Value& at = require(v, "at", where);
    if (!at.isArray() || at.size() != 2 || !at[0].isNumeric() || !at[1].isNumeric()) fail(where, "\"at\" is not a pair of numbers");
    c.x = at[0].asFloat();
    c.y = at[1].asFloat();
    // The edges count as inside: in a picture 100 wide, x = 100 passes and 100.5 fails.
    if (c.x < 0 || c.y < 0 || c.x > float(p.width) || c.y > float(p.height)) fail(where, "\"at\" lies outside the picture");
    c.size = number(v, "size", where);
    if (c.size <= 0) fail(where, "\"size\" must be positive");
    c.anchorX = anchorOf(text(v, "align", where), where);
    c.colour = v.isMember("colour") ? colour(v, where) : kWhite;
    return c;
}

Picture readPicture(const Json::Value& v) {
    Picture p;
    p.name = text(v, "name", "picture", true);
    // A reference is enough, since p.name is set just above and does not change afterwards.
    const std::string& where = p.name;
    pair(v, "size", where, p.width, p.height, true);
    p.look = text(v, "look", where, true);
    p.text = text(v, "text", where);
    p.colour = v.isMember("colour") ? colour(v, where) : kWhite;
    p.pressed = v.get("pressed", false).asBool();
    p.opaque = v.get("opaque", false).asBool();
    p.nameOnTop = v.get("nameOnTop", false).asBool();
    p.symbol = text(v, "symbol", where);
    p.shape = text(v, "shape", where);
    p.facing = text(v, "facing", where);
    p.scene = integer(v, "scene", where);
    p.tile = integer(v, "tile", where);
    p.stage = integer(v, "stage", where);
    p.night = v.get("night", false).asBool();
    // A missing list is no error: jsoncpp returns a null value for an absent key, and looping over
    // null does nothing. The other list loops here depend on this too.
    for (const auto& s : v["sectors"]) p.sectors.push_back(s.asString());
    // Has to come after the size is read, because readContent compares positions with p.width and
    // p.height.
    for (const auto& c : v["contents"]) p.contents.push_back(readContent(c, p));
    p.purpose = text(v, "purpose", where);
    return p;
}

Animation readAnimation(const Json::Value& v, const std::string& sheet) {
    Animation a;
    a.name = text(v, "name", sheet, true);
    // From here on messages name both the sheet and the animation, which is only possible once the
    // name has been read.
    const std::string where = sheet + " / " + a.name;
    a.frames = integer(v, "frames", where, 0, true);
    if (a.frames < 1) fail(where, "needs at least one frame");
    pair(v, "size", where, a.width, a.height, true);
    pair(v, "anchor", where, a.anchorX, a.anchorY, false);
    // An anchor on the right or bottom edge is allowed, so a figure can stand on the last line: y
    // = 64 is valid in a frame 64 high.
    if (a.anchorX < 0 || a.anchorY < 0 || a.anchorX > a.width || a.anchorY > a.height) fail(where, "anchor outside the frame");
    a.motion = text(v, "motion", where);
    a.effect = text(v, "effect", where);
    if (a.motion.empty() == a.effect.empty()) fail(where, "needs exactly one of \"motion\" and \"effect\"");
    a.colour = v.isMember("colour") ? colour(v, where) : kWhite;
    return a;
}

Sheet readSheet(const Json::Value& v) {
    Sheet s;
    s.base = text(v, "sheet", "sheet", true);
    // The figure is optional, since a sheet may hold only effects or glyphs. It must be read
    // before the animations, because each one with a motion is checked against it.
    if (v.isMember("figure")) {
        const Json::Value& f = v["figure"];
        const std::string where = s.base + " figure";
        s.figure = Figure{text(f, "name", where), text(f, "side", where, true), text(f, "body", where, true),
                          text(f, "weapon", where, true), colour(f, where)};
    }
    for (const auto& a : v["animations"]) {
        s.animations.push_back(readAnimation(a, s.base));
        if (!s.animations.back().motion.empty() && !s.figure) fail(s.base, "a motion needs the sheet's figure");
    }
    for (const auto& g : v["glyphs"]) {
        Glyph glyph;
        glyph.name = text(g, "name", s.base, true);
        pair(g, "size", s.base + " / " + glyph.name, glyph.width, glyph.height, true);
        glyph.text = text(g, "text", glyph.name, true);
        glyph.colour = colour(g, glyph.name);
        s.glyphs.push_back(glyph);
    }
    // A sheet may have animations, glyphs or both, but an empty one is refused.
    if (s.animations.empty() && s.glyphs.empty()) fail(s.base, "holds no frames");
    return s;
}

Sound readSound(const Json::Value& v) {
    Sound s;
    s.file = text(v, "file", "sound", true);
    s.id = integer(v, "id", s.file, 0, true);
    s.purpose = text(v, "purpose", s.file);
    const Json::Value& r = require(v, "recipe", s.file);
    SoundRecipe& rec = s.recipe;
    rec.wave = text(r, "wave", s.file, true);
    if (r.isMember("freq")) {
        if (!r["freq"].isArray() || r["freq"].size() != 2) fail(s.file, "\"freq\" is not a pair");
        rec.startFreq = r["freq"][0].asFloat();
        rec.endFreq = r["freq"][1].asFloat();
    }
    for (const auto& n : r["notes"]) rec.notes.push_back(n.asFloat());
    rec.seconds = number(r, "seconds", s.file);
    // Also catches a missing "seconds", which number returns as 0. Exactly 2 is still allowed.
    if (rec.seconds <= 0 || rec.seconds > 2) fail(s.file, "\"seconds\" must be in (0, 2]");
    // Notes alone are enough. Without them the start frequency must be above zero; the end
    // frequency is not checked.
    if (rec.notes.empty() && rec.startFreq <= 0) fail(s.file, "needs \"freq\" or \"notes\"");
    rec.noise = number(r, "noise", s.file);
    rec.tremolo = number(r, "tremolo", s.file);
    rec.vibrato = number(r, "vibrato", s.file);
    // Defaults to 1, so a recipe that leaves it out still counts as one pass.
    rec.repeat = integer(r, "repeat", s.file, 1);
    rec.syllables = integer(r, "syllables", s.file);
    return s;
}

Music readMusic(const Json::Value& v) {
    Music m;
    m.file = text(v, "file", "music", true);
    m.purpose = text(v, "purpose", m.file);
    m.tempo = integer(v, "tempo", m.file, 0, true);
    m.bars = integer(v, "bars", m.file, 0, true);
    m.root = integer(v, "root", m.file, 0, true);
    m.mode = text(v, "mode", m.file, true);
    // Seed may be left out and is then 0, while tempo, bars, root and mode must be given.
    m.seed = integer(v, "seed", m.file);
    if (m.tempo <= 0 || m.bars <= 0) fail(m.file, "tempo and bars must be positive");
    return m;
}

void unique(std::set<std::string>& seen, const std::string& key, const char* kind) {
    // The insert reports false when the key is already there, so a single lookup both tests and
    // records it.
    if (!seen.insert(key).second) fail(key, std::string("the ") + kind + " is named twice");
}

// Files, animation names and sound ids must be unique: the game looks each up by name.
void checkUnique(const Manifest& m) {
    // One set of files serves all four kinds, so a sound cannot take the name of a picture either.
    // Animation names are compared across all sheets, not just within one.
    std::set<std::string> files, animations, ids;
    // Compares the final file name, so pictures called "hero" and "hero.png" clash even though
    // their names differ.
    for (const Picture& p : m.pictures) unique(files, p.file(), "file");
    for (const Sheet& s : m.sheets) {
        unique(files, s.pngFile(), "file");
        for (const Animation& a : s.animations) unique(animations, a.name, "animation");
    }
    for (const Sound& s : m.sounds) {
        unique(files, s.file, "file");
        // The number becomes text so that the same helper can check it.
        unique(ids, std::to_string(s.id), "sound id");
    }
    for (const Music& mu : m.music) unique(files, mu.file, "file");
}

}  // namespace

std::string Picture::file() const {
    // The length test comes first because name.size() - 4 would wrap round for shorter names. The
    // comparison is case-sensitive: "a.jpg" is kept, while "a.JPG" becomes "a.JPG.png".
    const auto ends = [&](const char* ext) { return name.size() > 4 && name.compare(name.size() - 4, 4, ext) == 0; };
    return ends(".png") || ends(".jpg") ? name : name + ".png";
}

std::string Animation::frameName(int index) const {
    char digits[16];
    // Pads to at least four digits, so "run" with index 7 gives "run0007"; 12345 keeps all five.
    std::snprintf(digits, sizeof digits, "%.4d", index);
    return name + digits;
}

Manifest Manifest::parse(const std::string& json) {
    Json::CharReaderBuilder builder;
    builder["strictRoot"] = true;
    // Without this a key written twice in one object would silently keep a single value.
    builder["rejectDupKeys"] = true;
    Json::Value root;
    std::string errors;
    std::istringstream in(json);
    if (!Json::parseFromStream(builder, in, &root, &errors)) throw std::runtime_error("manifest: " + errors);
    Manifest m;
    for (const auto& p : root["pictures"]) m.pictures.push_back(readPicture(p));
    for (const auto& s : root["sheets"]) m.sheets.push_back(readSheet(s));
    for (const auto& s : root["sounds"]) m.sounds.push_back(readSound(s));
    for (const auto& s : root["music"]) m.music.push_back(readMusic(s));
    // Runs last because it compares names across all four lists.
    checkUnique(m);
    return m;
}

Manifest Manifest::load(const std::string& path) {
    // Binary mode passes the bytes on without changing line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str());
}

// Pass null for sheet when only the animation is wanted. If nothing matches, *sheet is left as it
// was, so test the result before using it.
const Animation* Manifest::findAnimation(const std::string& name, const Sheet** sheet) const {
    for (const Sheet& s : sheets)
        for (const Animation& a : s.animations)
            if (a.name == name) {
                if (sheet) *sheet = &s;
                return &a;
            }
    return nullptr;
}

// Matches the name as written in the manifest, not the result of file(): a picture named "hero" is
// not found as "hero.png".
const Picture* Manifest::findPicture(const std::string& name) const {
    for (const Picture& p : pictures)
        if (p.name == name) return &p;
    return nullptr;
}

const Sound* Manifest::findSound(const std::string& file) const {
    for (const Sound& s : sounds)
        if (s.file == file) return &s;
    return nullptr;
}

}  // namespace artgen
