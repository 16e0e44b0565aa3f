// The layout check on small screens built by hand, each with the findings it must give.
#include "LayoutCheck.h"

#include "engine/FileUtils.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include "support/HeadlessApp.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using engine::Vec2;

engine::Label* word(engine::Node* parent, const char* text, Vec2 at) {
    engine::Label* label = engine::Label::create(text, "Arial", 30);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

// The position is the sprite's centre. The 120x80 town button at (1000, 384) spans x 940 to 1060
// and passes the edge at 1024; at (900, 384) it ends at 960 and fits.
engine::Sprite* picture(engine::Node* parent, const char* name, Vec2 at) {
    engine::Sprite* sprite = engine::Sprite::create(name, true);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// A sprite with a size but no picture, which the findings therefore call "(drawn)".
engine::Sprite* block(engine::Node* parent, engine::Size size, Vec2 at) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setContentSize(size);
    sprite->setPosition(at);
    parent->addChild(sprite);
    return sprite;
}

// The cases fill these fields by position, so their order matters. The panel stands last so that
// cases without a message box can leave it out.
struct Case {
    const char* what;
    std::function<void(engine::Node*)> build;
    std::vector<engine::Rect> spotlight;
    // Compared as a whole list, so an extra finding or another order fails the case too.
    std::vector<std::string> findings;
    std::optional<engine::Rect> panel;
};

TEST(TourLayout, FindsWordsOnWordsPicturesOnWordsCutsAndCoveredControls) {
    testsupport::HeadlessApp app;
    engine::FileUtils::getInstance().setResourceRoot(KORVATH_RESOURCES_DIR);
    // Spans x 850 to 1010 and y 20 to 140. The control of the lit cases, 120x80 around (930, 80),
    // takes x 870 to 990 and y 40 to 120 and so lies fully inside.
    const engine::Rect hole{850, 20, 160, 120};
    // Nodes added later are drawn on top, so the order of calls in each builder is part of the
    // case. The 40x40 block hides part of a word and is a finding; the 800x600 one spans x 112 to
    // 912 and y 84 to 684, hides the word whole and is none. In the lit cases the third block is
    // the shade over the window, which the hole excuses. A message box at y 0 to 100 meets the
    // control's 40 to 120, one at 668 to 768 does not.
    const Case cases[] = {
        {"words apart", [](engine::Node* s) { word(s, "出征", {200, 300}), word(s, "返回", {200, 200}); }, {}, {}},
        {"words on words", [](engine::Node* s) { word(s, "出征", {200, 300}), word(s, "返回", {220, 310}); }, {},
         {"label \"出征\" overlaps label \"返回\""}},
        {"a second line is named by its first",
         [](engine::Node* s) { word(s, "出征\n再来", {200, 300}), word(s, "返回", {200, 300}); }, {},
         {"label \"出征…\" overlaps label \"返回\""}},
        {"a wide box around a short word",
         [](engine::Node* s) {
             // Anchored by its top left corner, the box spans x 100 to 700 and y 500 to 700, so
             // the other word at (600, 600) lies inside it. The two characters sit at its left
             // end, far from that word: the check has to go by the drawn text and not by the
             // label's box.
             engine::Label* wide = engine::Label::create("出征", "Arial", 30, {600, 200}, engine::TextHAlignment::Left);
             wide->setAnchorPoint({0, 1});
             wide->setPosition(100, 700);
             s->addChild(wide);
             word(s, "返回", {600, 600});
         },
         {}, {}},
        {"a word off the screen", [](engine::Node* s) { word(s, "返回", {1020, 300}); }, {}, {"label \"返回\" crosses the window's edge"}},
        {"a small picture on a word", [](engine::Node* s) { word(s, "返回", {200, 300}), block(s, {40, 40}, {200, 300}); }, {},
         {"picture \"(drawn)\" covers label \"返回\""}},
        {"a picture under a word", [](engine::Node* s) { block(s, {40, 40}, {200, 300}), word(s, "返回", {200, 300}); }, {}, {}},
        {"a panel over the screen under it", [](engine::Node* s) { word(s, "返回", {200, 300}), block(s, {800, 600}, {512, 384}); },
         {}, {}},
        {"a button cut by the edge", [](engine::Node* s) { picture(s, "warselect/backTownBtn", {1000, 384}); }, {},
         {"picture \"warselect/backTownBtn\" is cut by the window's edge at (940, 344) 120x80"}},
        {"a button inside the window", [](engine::Node* s) { picture(s, "warselect/backTownBtn", {900, 384}); }, {}, {}},
        {"a word on a painted title",
         [](engine::Node* s) { word(picture(s, "CommonUI/MessageBoxBg", {512, 384}), "官方玩家群", {300, 320}); }, {},
         {"picture \"CommonUI/MessageBoxBg\"'s words \"提示\" overlaps label \"官方玩家群\""}},
        {"a word under a painted title",
         [](engine::Node* s) { word(picture(s, "CommonUI/MessageBoxBg", {512, 384}), "官方玩家群", {300, 240}); }, {}, {}},
        {"a lit control",
         [](engine::Node* s) { block(s, {1024, 768}, {512, 384}), block(s, {120, 80}, {930, 80}), block(s, {1024, 768}, {512, 384}); },
         {hole}, {}},
        {"a lit control under the lesson's message box",
         [](engine::Node* s) { block(s, {1024, 768}, {512, 384}), block(s, {120, 80}, {930, 80}), block(s, {1024, 768}, {512, 384}); },
         {hole}, {"the lesson's message box covers the lit picture \"(drawn)\""}, engine::Rect(0, 0, 1024, 100)},
        {"a lit control with the message box along the top",
         [](engine::Node* s) { block(s, {1024, 768}, {512, 384}), block(s, {120, 80}, {930, 80}), block(s, {1024, 768}, {512, 384}); },
         {hole}, {}, engine::Rect(0, 668, 1024, 100)},
        {"a lesson's word on its lit control",
         [](engine::Node* s) {
             // The word is added after the shade and at y 100 falls within the control's 40 to
             // 120, so it is drawn over what the lesson lights.
             block(s, {1024, 768}, {512, 384}), block(s, {120, 80}, {930, 80}), block(s, {1024, 768}, {512, 384});
             word(s, "点击出征", {930, 100});
         },
         {hole}, {"label \"点击出征\" covers the lit picture \"(drawn)\""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new scene for each case, so that no nodes are left over from the one before.
        engine::RefPtr<engine::Scene> scene(engine::Scene::create());
        c.build(scene.get());
        // The empty second argument is the table of intended overlaps; with it the tour's own
        // table cannot hide a finding.
        EXPECT_EQ(tour::CheckLayout({scene.get(), {1024, 768}, c.spotlight, c.panel}, {}), c.findings);
    }
}

// The words stand exactly as in the "words on words" case, which does give a finding, so an empty
// result here comes from the table. The scene stays the same while the pair is given in both
// orders, so a match must not depend on which word is named first.
TEST(TourLayout, IntendedOverlapsAreLeftOutEitherWayRound) {
    testsupport::HeadlessApp app;
    engine::RefPtr<engine::Scene> scene(engine::Scene::create());
    word(scene.get(), "出征", {200, 300});
    word(scene.get(), "返回", {220, 310});
    for (const tour::IntendedOverlap& meant : {tour::IntendedOverlap{"label \"出征\"", "label \"返回\"", "stacked on purpose"},
                                               tour::IntendedOverlap{"label \"返回\"", "label \"出征\"", "stacked on purpose"}})
        EXPECT_TRUE(tour::CheckLayout({scene.get(), {1024, 768}, {}, {}}, {meant}).empty()) << meant.first;
}

}  // namespace
