// The overlay base: message labels (line breaks, height by window, font size), the messages of
// a track in id order, and an attached overlay that builds nothing twice.
#include "TeachingFixture.h"

#include "krDataInfo/CAllInfoData.h"
#include "view/Teaching/CBaseTeachingLayer.h"
#include "view/Teaching/TeachingTownScene.h"

using teachingtest::TeachingFixture;

namespace {

// The escape is the two characters backslash and n, as the message texts spell a line break, and
// both are overwritten by CR and LF. A line feed already in the text and a backslash before
// another letter stay as they are.
TEST(ReplaceToNewline, TurnsEveryEscapeIntoCarriageReturnLineFeed) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"one\\ntwo", "one\r\ntwo"},
        {"a\\nb\\nc", "a\r\nb\r\nc"},
        {"real\nbreak", "real\nbreak"},
        {"\\n", "\r\n"},
        {"back\\slash", "back\\slash"},
        {"", ""},
    };
    for (Case& c : cases) {
        std::string text = c.in;
        ReplaceToNewline(text);
        EXPECT_EQ(text, c.out) << c.in;
        // Two characters replace two, so the length holds: "one\\ntwo" is eight characters before
        // and after.
        EXPECT_EQ(text.size(), c.in.size());
    }
}

class BaseLayer : public TeachingFixture {};

// Ids run from 1 to 10, so 0 and 11 are the nearest ids outside the range and must give null.
TEST_F(BaseLayer, TheTownOverlaysMessagesAreItsTenRecordsInIdOrder) {
    TeachingTownScene* overlay = TeachingTownScene::create();
    ASSERT_TRUE(overlay->TriggerTutorial(layer.get()));
    ASSERT_NE(overlay->GetMessage(1), nullptr);
    ASSERT_NE(overlay->GetMessage(10), nullptr);
    EXPECT_EQ(overlay->GetMessage(11), nullptr);
    EXPECT_EQ(overlay->GetMessage(0), nullptr);
    EXPECT_NE(overlay->GetMessage(1)->getString(), overlay->GetMessage(2)->getString());
    EXPECT_FLOAT_EQ(overlay->GetMessage(1)->getDimensions().height, 150) << "a 768-high window";
    EXPECT_FLOAT_EQ(overlay->GetMessage(1)->getFontSize(), 36);
    // The count is taken after the first trigger, so it already includes what that one attached,
    // and a second build would raise it.
    const std::size_t children = layer->getChildrenCount();
    overlay->TriggerTutorial(layer.get());
    EXPECT_EQ(layer->getChildrenCount(), children) << "a second trigger builds nothing new";
    EXPECT_EQ(overlay->GetMessage(11), nullptr);
}

TEST_F(BaseLayer, AMissingMessageShowsAnEmptyLine) {
    auto* overlay = TeachingTownScene::create();
    // The tables must go before the trigger, since that is where the labels get their texts. The
    // label must still exist, because step 1 has to run without its message.
    CSingleton<CAllInfoData>::instance()->Unload();
    ASSERT_TRUE(overlay->TriggerTutorial(layer.get()));
    ASSERT_NE(overlay->GetMessage(1), nullptr);
    EXPECT_EQ(overlay->GetMessage(1)->getString(), "");
    EXPECT_TRUE(overlay->RunStep(1));
}

TEST_F(BaseLayer, AnOverlayThatLeftItsScreenRunsNoStep) {
    auto* overlay = TeachingTownScene::create();
    // The screen layer may hold the last other reference, so without this one the calls after
    // removeFromParent could touch a freed overlay.
    engine::RefPtr<TeachingTownScene> keep(overlay);
    ASSERT_TRUE(overlay->TriggerTutorial(layer.get()));
    EXPECT_TRUE(overlay->RunStep(1));
    overlay->removeFromParent();
    EXPECT_EQ(overlay->GetScreenLayer(), nullptr);
    EXPECT_FALSE(overlay->RunStep(1));
}

TEST_F(BaseLayer, ReplacingASpotlightRemovesTheOldOne) {
    auto* overlay = TeachingTownScene::create();
    ASSERT_TRUE(overlay->TriggerTutorial(layer.get()));
    overlay->RunStep(1);
    const engine::Node* first = overlay->GetBackdrop();
    ASSERT_NE(first, nullptr);
    overlay->RunStep(2);
    EXPECT_NE(overlay->GetBackdrop(), first);
    // A new pointer alone would not show that the old backdrop left the layer, so the children
    // with the backdrop tag are counted too.
    int backdrops = 0;
    for (const auto& child : layer->getChildren()) backdrops += child->getTag() == CBaseTeachingLayer::ms_ciBGMaskTag;
    EXPECT_EQ(backdrops, 1);
}

}  // namespace

TEST_F(BaseLayer, TheSpotlightsHolesAreKnownInWindowPointsWhileItIsShown) {
    auto* overlay = TeachingTownScene::create();
    ASSERT_TRUE(overlay->TriggerTutorial(layer.get()));
    overlay->RunStep(1);
    ASSERT_EQ(overlay->GetSpotlightHoles().size(), 1u) << "step 1 opens the whole town";
    // A copy, because the next RunStep replaces the holes and the width is compared afterwards.
    const engine::Rect whole = overlay->GetSpotlightHoles().front();
    EXPECT_TRUE(whole.containsPoint({512, 384}));
    overlay->RunStep(2);
    ASSERT_EQ(overlay->GetSpotlightHoles().size(), 1u);
    const engine::Rect start = overlay->GetSpotlightHoles().front();
    EXPECT_LT(start.size.width, whole.size.width);
    EXPECT_TRUE(start.containsPoint(testsupport::HeadlessApp::worldCenter(overlay->GetFrameButton())))
        << "the hole lies over the frame button that takes the step's tap";
    overlay->RunStep(10);
    EXPECT_NE(overlay->GetBackdrop(), nullptr);
    EXPECT_TRUE(overlay->GetSpotlightHoles().empty()) << "a backdrop without a hole";
    // Step 2 brings a hole back first. Step 10 had already emptied the list, so going straight to
    // step 4 would prove nothing about step 4 clearing it.
    overlay->RunStep(2);
    EXPECT_EQ(overlay->GetSpotlightHoles().size(), 1u);
    overlay->RunStep(4);
    EXPECT_EQ(overlay->GetBackdrop(), nullptr);
    EXPECT_TRUE(overlay->GetSpotlightHoles().empty()) << "no backdrop, no hole";
}
