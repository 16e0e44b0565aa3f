#include "LayoutCheck.h"

#include "engine/ControlSwitch.h"
#include "engine/FontLibrary.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"
#include "engine/TextLayout.h"

#include "view/map/BaseEffect.h"
#include "view/ui/CFightResultUILayer.h"
#include "view/widget/NumberSprite.h"

#include <json/reader.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace tour {

namespace {

// Overlaps and cuts under this many points are rounding, not layout.
constexpr float kSlack = 2;
// Below this opacity a node shows nothing (an invisible button, a label before its fade-in).
constexpr uint8_t kShown = 16;
// The name an intended table gives the window's edge, for a word meant to leave the window.
constexpr const char* kWindowEdge = "the window's edge";
// A button's frame keeps this far from the window's edge (within the slack).
constexpr float kButtonMargin = 6;
// A picture covering this share of the window is a panel or a shade: what it covers belongs to
// the screen under it.
constexpr float kPanelShare = 0.25f;

const std::vector<IntendedOverlap> kIntended = {
    {"picture \"CommonUI/MTitleTip\"", "picture \"CommonUI/MessageBoxBg\"'s words \"提示\"",
     "a message box lays its own title strip over the title its picture carries"},
    {"picture \"CommonUI/MTitleGoldTip\"", "picture \"CommonUI/MessageBoxBg\"'s words \"提示\"", "the same, for want of gold"},
    {"picture \"CommonUI/reviveTitle\"", "picture \"CommonUI/MessageBoxBg\"'s words \"提示\"", "the same, for the revive offer"},
    {"picture \"TownDialog/lockmask\"", "*", "a locked card is dimmed whole"},
    {"picture \"sign/prizeItemBg\"", "*", "a prize not yet claimable is greyed whole"},
    // The battle's call buttons show a picture rendered of their own face, cost included.
    {"picture \"(drawn)\"", "digits \"20\"", "a call button's face over its cost"},
    {"picture \"(drawn)\"", "digits \"30\"", "the same"},
    {"picture \"(drawn)\"", "digits \"35\"", "the same"},
    {"label \"姓名：王小明\"", kWindowEdge, "the postal form rises above the keyboard as its fields fill"},
    {"label \"省/直辖市：上海\"", kWindowEdge, "the same"},
    {"label \"城市：上海\"", kWindowEdge, "the same"},
};

struct Item {
    std::string name;
    engine::Rect box;
    bool text = false;
    bool panel = false;
    std::string look;  // the manifest's look of a picture
    bool clipped = false;
    bool control = false;  // in a menu item
    bool onMap = false;    // on a backdrop or map, which may be wider than the window
};

std::string quoted(std::string_view kind, std::string_view text) {
    std::string line(text.substr(0, text.find_first_of("\r\n")));
    if (line.size() < text.size()) line += "…";
    return std::string(kind) + " \"" + line + "\"";
}

std::string_view withoutPng(std::string_view name) { return name.ends_with(".png") ? name.substr(0, name.size() - 4) : name; }

bool blank(const std::string& text) { return text.find_first_not_of(" \r\n\t") == std::string::npos; }

engine::Rect worldBox(const engine::Node* node, const engine::Rect& local) {
    const engine::AffineTransform toWorld = node->nodeToWorldTransform();
    float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
    for (const engine::Vec2 corner : {engine::Vec2(local.minX(), local.minY()), engine::Vec2(local.maxX(), local.minY()),
                                      engine::Vec2(local.minX(), local.maxY()), engine::Vec2(local.maxX(), local.maxY())}) {
        const engine::Vec2 p = toWorld.apply(corner);
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

engine::Rect unite(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::min(a.minX(), b.minX()), y0 = std::min(a.minY(), b.minY());
    return {x0, y0, std::max(a.maxX(), b.maxX()) - x0, std::max(a.maxY(), b.maxY()) - y0};
}

float alignOffset(float free, int mode) { return mode == 0 ? 0 : mode == 1 ? std::floor(free / 2) : free; }

// Where the label's glyphs go in its box (the box of a label with dimensions is larger), less the
// line spacing above and below them; null for a label without lines.
std::optional<engine::Rect> inkBox(const engine::Label* label) {
    const engine::FontDefinition& definition = label->getDefinition();
    engine::FontLibrary& fonts = engine::FontLibrary::getInstance();
    const engine::Size box = label->getContentSize();
    // The font's own metrics on a display, the fixed ones headless: whichever gave the label its box.
    engine::FixedGlyphMetrics fixed(definition.fontSize);
    engine::TextLayout layout = engine::TextLayout::build(definition, fixed);
    if (engine::FontFace* face = fonts.face(fonts.resolve(definition.fontName), definition.fontSize)) {
        engine::TextLayout measured = engine::TextLayout::build(definition, *face);
        if (std::abs(measured.box.width - box.width) < 1 && std::abs(measured.box.height - box.height) < 1)
            layout = std::move(measured);
    }
    if (layout.lines.empty()) return std::nullopt;
    const float top = alignOffset(std::ceil(box.height) - layout.measured.height, int(definition.vAlign));
    std::optional<engine::Rect> ink;
    for (std::size_t i = 0; i < layout.lines.size(); ++i) {
        const engine::TextLine& line = layout.lines[i];
        if (line.width <= 0) continue;
        const float left = alignOffset(std::ceil(box.width) - line.width, int(definition.hAlign));
        const float spacing = (layout.lineHeight - definition.fontSize) / 2;
        const float lineTop = box.height - top - float(i) * layout.lineHeight - spacing;
        const engine::Rect lineBox{left, lineTop - definition.fontSize, line.width, definition.fontSize};
        ink = ink ? unite(*ink, lineBox) : lineBox;
    }
    return ink;
}

// The words tools/artgen paints into the pictures the game writes or lays its own pieces on, as
// a share of the picture from its bottom left: a tall panel's title band, an icon's caption
// band at its foot (at its head with "nameOnTop").
const char* const kWordedPictures[] = {"CommonUI/MessageBoxBg", "sign/1", "sign/2", "sign/3", "sign/4", "sign/5"};

struct PaintedWords {
    std::string text;
    engine::Rect share;
};

struct ManifestPicture {
    std::string look;
    std::optional<PaintedWords> words;
};

std::optional<PaintedWords> WordsOf(const Json::Value& picture) {
    const std::string text = picture["text"].asString();
    const std::string look = picture["look"].asString();
    const float h = picture["size"][1].asFloat();
    if (blank(text)) return std::nullopt;
    if (look == "icon") return PaintedWords{text, {0, picture["nameOnTop"].asBool() ? 0.71f : 0.03f, 1, 0.26f}};
    if (look == "panel" && h >= 100) {
        const float border = std::clamp(h * 0.04f, 2.0f, 10.0f);
        const float band = std::clamp(h * 0.14f, 30.0f, 64.0f);
        return PaintedWords{text, {0, 1 - (border + band * 1.15f) / h, 1, band / h}};
    }
    return std::nullopt;
}

std::map<std::string, ManifestPicture, std::less<>> LoadManifest() {
    std::map<std::string, ManifestPicture, std::less<>> pictures;
    std::ifstream in(std::string(KORVATH_SOURCE_TREE) + "/content/art/manifest.json");
    Json::Value root;
    Json::CharReaderBuilder builder;
    std::string errors;
    if (!Json::parseFromStream(builder, in, &root, &errors)) return pictures;
    for (const Json::Value& picture : root["pictures"]) {
        std::string name = picture["name"].asString();
        if (name.ends_with(".png")) name.resize(name.size() - 4);
        ManifestPicture& entry = pictures[name];
        entry.look = picture["look"].asString();
        if (std::find(std::begin(kWordedPictures), std::end(kWordedPictures), name) != std::end(kWordedPictures))
            entry.words = WordsOf(picture);
    }
    return pictures;
}

const ManifestPicture* manifest(std::string_view picture) {
    static const std::map<std::string, ManifestPicture, std::less<>> pictures = LoadManifest();
    const auto found = pictures.find(picture);
    return found == pictures.end() ? nullptr : &found->second;
}

std::string look(std::string_view picture) {
    const ManifestPicture* entry = manifest(picture);
    return entry ? entry->look : std::string();
}

class Collector {
public:
    explicit Collector(engine::Size window) : m_window(window) {}
    std::vector<Item> items;

    void visit(const engine::Node* node, std::optional<engine::Rect> clip, bool control = false, bool onMap = false) {
        // A passing effect is no part of the layout.
        if (!node->isVisible() || dynamic_cast<const BaseEffect*>(node)) return;
        control = control || dynamic_cast<const engine::MenuItem*>(node);
        const bool map = onMap;
        if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            const std::string kind = look(withoutPng(sprite->sourceName()));
            onMap = onMap || kind == "backdrop" || kind == "town_map";
        }
        std::optional<engine::Rect> childClip = clip;
        if (const std::optional<engine::Rect> own = node->worldClipRect()) childClip = clip ? clip->intersection(*own) : *own;
        const auto& children = node->getChildren();
        auto child = children.begin();
        // A label and a row of digits are one word each, a switch shows one of its states through
        // its mask: their insides are not looked into.
        const bool whole = dynamic_cast<const engine::Label*>(node) || dynamic_cast<const NumberSprite*>(node) ||
                           dynamic_cast<const engine::ControlSwitch*>(node);
        if (!whole)
            for (; child != children.end() && (*child)->getZOrder() < 0; ++child) visit(child->get(), childClip, control, onMap);
        self(node, clip, control, map);
        if (!whole)
            for (; child != children.end(); ++child) visit(child->get(), childClip, control, onMap);
    }

private:
    void add(Item item, const std::optional<engine::Rect>& clip, bool control, bool onMap) {
        item.control = control;
        item.onMap = onMap;
        if (clip) {
            if (!clip->intersects(item.box)) return;
            item.box = clip->intersection(item.box);
            item.clipped = true;
        }
        if (item.box.size.width <= 0 || item.box.size.height <= 0) return;
        items.push_back(std::move(item));
    }

    void self(const engine::Node* node, const std::optional<engine::Rect>& clip, bool control, bool onMap) {
        if (auto* label = dynamic_cast<const engine::Label*>(node)) {
            if (blank(label->getString()) || label->getDisplayedOpacity() < kShown) return;
            if (const std::optional<engine::Rect> ink = inkBox(label))
                add({quoted("label", label->getString()), worldBox(node, *ink), true, false}, clip, control, onMap);
        } else if (auto* digits = dynamic_cast<const NumberSprite*>(node)) {
            std::optional<engine::Rect> box;
            for (const auto& digit : digits->getChildren()) {
                if (!digit->isVisible() || digit->getDisplayedOpacity() < kShown) continue;
                const engine::Rect one = worldBox(digit.get(), {{0, 0}, digit->getContentSize()});
                box = box ? unite(*box, one) : one;
            }
            if (box) add({quoted("digits", digits->getString()), *box, true, false}, clip, control, onMap);
        } else if (auto* shade = dynamic_cast<const engine::LayerColor*>(node)) {
            if (shade->getDisplayedOpacity() >= kShown)
                add({"a shade", worldBox(node, {{0, 0}, node->getContentSize()}), false, true}, clip, control, onMap);
        } else if (dynamic_cast<const CFightResultUILayer*>(node)) {
            // The result panel dims the whole finished battle under it.
            add({"a shade", {{0, 0}, m_window}, false, true}, clip, control, onMap);
        } else if (auto* sprite = dynamic_cast<const engine::Sprite*>(node)) {
            const engine::Size size = sprite->getContentSize();
            if (size.width <= 0 || size.height <= 0 || sprite->getDisplayedOpacity() < kShown) return;
            const engine::Rect box = worldBox(node, {{0, 0}, size});
            const bool panel = box.size.width * box.size.height >= kPanelShare * m_window.width * m_window.height;
            const std::string picture(withoutPng(sprite->sourceName()));
            const std::string name = quoted("picture", picture.empty() ? "(drawn)" : picture);
            add({name, box, false, panel, look(picture)}, clip, control, onMap);
            if (const ManifestPicture* entry = manifest(picture); entry && entry->words) {
                const PaintedWords* words = &*entry->words;
                const engine::Rect& share = words->share;
                const engine::Rect local{share.minX() * size.width, share.minY() * size.height, share.size.width * size.width,
                                         share.size.height * size.height};
                add({name + "'s " + quoted("words", words->text), worldBox(node, local), true, false}, clip, control, onMap);
            }
        }
    }

    engine::Size m_window;
};

std::string where(const engine::Rect& box) {
    return " at (" + std::to_string(int(box.minX())) + ", " + std::to_string(int(box.minY())) + ") " +
           std::to_string(int(box.size.width)) + "x" + std::to_string(int(box.size.height));
}

bool overlap(const engine::Rect& a, const engine::Rect& b) {
    const engine::Rect both = a.intersection(b);
    return both.size.width > kSlack && both.size.height > kSlack;
}

bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return inner.minX() >= outer.minX() - kSlack && inner.maxX() <= outer.maxX() + kSlack &&
           inner.minY() >= outer.minY() - kSlack && inner.maxY() <= outer.maxY() + kSlack;
}

bool within(const engine::Rect& box, const std::vector<engine::Rect>& areas) {
    return std::any_of(areas.begin(), areas.end(), [&box](const engine::Rect& area) { return contains(area, box); });
}

class Judge {
public:
    Judge(const std::vector<Item>& items, const std::vector<IntendedOverlap>& intended)
        : m_items(items), m_intended(intended) {}
    std::vector<std::string> findings;

    void report(const Item& a, const std::string& how, const Item& b) {
        auto is = [](const std::string& name, std::string_view meant) { return meant == "*" || name == meant; };
        for (const IntendedOverlap& meant : m_intended)
            if ((is(a.name, meant.first) && is(b.name, meant.second)) || (is(a.name, meant.second) && is(b.name, meant.first)))
                return;
        findings.push_back(a.name + how + b.name);

    }

    // A word under a later panel belongs to the screen under it; a word a later small picture
    // lies on is hidden in part.
    bool underPanel(std::size_t word) {
        for (std::size_t later = word + 1; later < m_items.size(); ++later) {
            const Item& over = m_items[later];
            if (over.text || !overlap(over.box, m_items[word].box)) continue;
            if (over.panel) return true;
        }
        return false;
    }

    void words(engine::Size window) {
        const engine::Rect screen{{0, 0}, window};
        std::vector<std::size_t> shown;
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].text && !underPanel(i)) shown.push_back(i);
        for (std::size_t n = 0; n < shown.size(); ++n) {
            const Item& word = m_items[shown[n]];
            if (!contains(screen, word.box)) report(word, " crosses ", Item{kWindowEdge, screen});
            for (std::size_t m = n + 1; m < shown.size(); ++m)
                if (overlap(word.box, m_items[shown[m]].box)) report(word, " overlaps ", m_items[shown[m]]);
            for (std::size_t later = shown[n] + 1; later < m_items.size(); ++later) {
                const Item& over = m_items[later];
                if (!over.text && !over.panel && overlap(over.box, word.box))
                    report(over, " covers ", word);
            }
        }
    }

    // A button, an icon or what a button shows is whole in the window, and a button's frame does
    // not touch its edge (it would read as cut); a scrolled list or map cuts its own at its view.
    void edges(engine::Size window) {
        const engine::Rect screen{{0, 0}, window};
        const engine::Rect inner{kButtonMargin, kButtonMargin, window.width - 2 * kButtonMargin, window.height - 2 * kButtonMargin};
        for (const Item& item : m_items) {
            if ((item.look != "button" && item.look != "icon" && !item.control) || item.clipped || item.text || item.onMap) continue;
            if (!overlap(screen, item.box)) continue;
            if (!contains(screen, item.box) || (item.look == "button" && !contains(inner, item.box)))
                findings.push_back(item.name + " is cut by the window's edge" + where(item.box));
        }
    }

    // The lit control: the topmost small picture under the spotlight drawn before the lesson's
    // backdrop, the last panel over the spotlight.
    void lesson(std::vector<engine::Rect> spotlight, const std::optional<engine::Rect>& panel, engine::Size window) {
        const engine::Rect screen{{0, 0}, window};
        for (engine::Rect& hole : spotlight) hole = hole.intersection(screen);
        if (spotlight.empty()) return;
        auto lights = [&spotlight](engine::Vec2 p) {
            return std::any_of(spotlight.begin(), spotlight.end(), [p](const engine::Rect& hole) { return hole.containsPoint(p); });
        };
        const auto last = std::find_if(m_items.rbegin(), m_items.rend(), [&spotlight](const Item& item) {
            return !item.text && item.panel && within(spotlight.front(), {item.box});
        });
        if (last == m_items.rend()) return;
        const auto backdrop = std::prev(last.base());
        const Item* lit = nullptr;
        for (auto it = m_items.begin(); it != backdrop; ++it)
            if (!it->text && !it->panel && lights({it->box.midX(), it->box.midY()})) lit = &*it;
        if (!lit) {
            findings.push_back("the spotlight lights no control");
            return;
        }
        if (panel && overlap(*panel, lit->box)) findings.push_back("the lesson's message box covers the lit " + lit->name);
        for (auto it = backdrop + 1; it != m_items.end(); ++it)
            if (overlap(it->box, lit->box)) report(*it, " covers the lit ", *lit);
    }

private:
    const std::vector<Item>& m_items;
    const std::vector<IntendedOverlap>& m_intended;
};

}  // namespace

std::vector<std::string> CheckLayout(const LayoutScreen& screen) { return CheckLayout(screen, kIntended); }

std::vector<std::string> CheckLayout(const LayoutScreen& screen, const std::vector<IntendedOverlap>& intended) {
    if (!screen.root) return {"no scene"};
    Collector collector(screen.window);
    collector.visit(screen.root, std::nullopt);
    Judge judge(collector.items, intended);
    judge.words(screen.window);
    judge.edges(screen.window);
    judge.lesson(screen.spotlight, screen.lessonPanel, screen.window);
    return judge.findings;
}

}  // namespace tour
