// The battlefield's field: map-picture scaling, the camera's limits and the screen shake.
#include "../model/FlowFixture.h"

#include "app/CGameScale.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "model/GameModel.h"
#include "view/map/FightLayer.h"

using namespace flowtest;

// Checks the picture scaling, the camera and the shake of a battlefield on a 1024 by 768 screen.
// The scale is set before the level tables load and before a test creates its layer. Camera and
// shake tests call showBg first, then move or shake the layer and read the positions of its child
// layers.
class FightLayerField : public FlowFixture {
protected:
    void SetUp() override {
        FlowFixture::SetUp();
        CGameScale::Init(1024, 768);
        AddSimpleLevel(10, {});
        LoadTables();
    }
};

TEST_F(FightLayerField, MapPicturesOf682PointsBecome1024Wide) {
    struct Case {
        float width;
        bool fit;
        float scale;
    };
    // With fitting on, 682 points become 1024 and 1024 become 1366. With it off, 100.5 shrinks to
    // a whole 100.
    const Case cases[] = {{682, true, 1024.0f / 682}, {1024, true, 1366.0f / 1024}, {100.5f, false, 100.0f / 100.5f}};
    for (const Case& c : cases) {
        engine::Sprite* sprite = engine::Sprite::create();
        sprite->setContentSize({c.width, 10});
        FightLayer::setMapPartScale(sprite, c.fit);
        EXPECT_FLOAT_EQ(sprite->getScaleX(), c.scale) << c.width;
        EXPECT_FLOAT_EQ(sprite->getScaleY(), c.scale) << c.width;
    }
}

TEST_F(FightLayerField, TheCameraFollowsTheHeroWithinTheLimitsAndTheMapEnd) {
    FightLayer* layer = NewBattlefield();
    layer->showBg();
    GameModel* model = GameModel::GetInstance();
    struct Case {
        int mapEnd;
        float heroX;
        bool moves;
    };
    // A map end of 3000 stops the camera from 2750 on, 250 before the end; 0 leaves only the fixed
    // limits. Both limits are exclusive.
    const Case cases[] = {
        {0, CGameScale::minPlayerX, false},        {0, CGameScale::minPlayerX + 1, true},
        {0, CGameScale::maxPlayerX, false},        {3000, 2749, true},
        {3000, 2750, false},                       {3000, CGameScale::maxPlayerX + 10, false},
    };
    for (const Case& c : cases) {
        model->m_iMapEndX = c.mapEnd;
        // Back at the start, a camera that refuses to move reads 0.
        layer->setMapStartPos();
        layer->moveCamera(c.heroX);
        // The map shifts to bring the hero to 512, mid-screen: at 2749 it stands at -2237, and the
        // back layer at half that.
        const float expected = c.moves ? 512 - c.heroX : 0;
        EXPECT_FLOAT_EQ(layer->getMapLayer()->getPositionX(), expected) << c.mapEnd << " @ " << c.heroX;
        EXPECT_FLOAT_EQ(layer->getBackLayer()->getPositionX(), expected / 2) << c.mapEnd << " @ " << c.heroX;
    }
    model->m_iMapEndX = 0;
}

TEST_F(FightLayerField, AShakeMovesTheRootTwentyTimesThenReturnsAndASecondOneRestartsTheCount) {
    FightLayer* layer = NewBattlefield();
    layer->showBg();
    engine::Node* root = layer->getRootLayer();
    layer->screenShakeStart();
    bool moved = false;
    for (int frames = 0; frames < 24; frames += 3) {  // 0.4 s: ten offsets of 0.04 s
        m_app->step(3);
        const engine::Vec2 at = root->getPosition();
        moved = moved || at.x != 0 || at.y != 0;
        EXPECT_GE(at.x, -6);
        EXPECT_LE(at.x, 5);
        EXPECT_GE(at.y, -6);
        EXPECT_LE(at.y, 5);
    }
    EXPECT_TRUE(moved);
    EXPECT_EQ(layer->m_iShakeCount, 10);
    // The notification starts the shake again from 0, so another twenty offsets follow instead of
    // the ten that were left.
    engine::NotificationCenter::getInstance().postNotification("screenShakeEvent");
    EXPECT_EQ(layer->m_iShakeCount, 0);
    m_app->step(46);  // 0.767 s: nineteen offsets
    EXPECT_EQ(layer->m_iShakeCount, 19);
    // These frames bring the time to about 0.82 s, past the twentieth offset at 0.8 s, which
    // resets count and position.
    m_app->step(3);
    EXPECT_EQ(layer->m_iShakeCount, 0);
    EXPECT_EQ(root->getPosition().x, 0);
    EXPECT_EQ(root->getPosition().y, 0);
}
