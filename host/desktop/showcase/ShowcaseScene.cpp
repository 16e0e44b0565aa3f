/*
 * Builds the showcase scene from the frames of a generated sheet and keeps one part of it moving
 * by hand. initWithSheet loads the frames, adds the parts through one helper each, and schedules
 * update, which redraws the render texture. The button calls replay, which builds a second scene
 * from the stored sheet path and fades to it. Sprites are created by frame name, so the sheet has
 * to be loaded before the helpers run.
 */
#include "showcase/ShowcaseScene.h"

#include "showcase/ShowcaseControls.h"
#include "showcase/ShowcaseLayout.h"

#include "engine/Actions.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Draw.h"
#include "engine/Label.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/ProgressTimer.h"
#include "engine/Sprite.h"
#include "engine/SpriteBatchNode.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TransitionFade.h"

namespace showcase {

using namespace engine;

namespace {
// Outlines a box the size of its content (the CJK label's frame).
class OutlineNode : public Node {
public:
    // Centres the anchor, so that placing the outline at the label's position surrounds the label.
    static OutlineNode* create(Size size) {
        auto* node = new OutlineNode();
        node->init();
        node->setContentSize(size);
        node->setAnchorPoint({0.5f, 0.5f});
        node->autorelease();
        return node;
    }
    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override {
        const Size s = getContentSize();
        // The box reaches 4 units beyond the content on each side, so the outline does not touch
        // the text.
        Draw(renderer, nodeToWorld).rect({-4, -4}, {s.width + 4, s.height + 4}, {0.9f, 0.9f, 0.9f, 1}, 2);
    }
};
}  // namespace

// The new scene starts with one reference. A failed init gives it up at once; success passes it to
// the autorelease pool, so a caller that wants to keep the scene must retain it or run it.
ShowcaseScene* ShowcaseScene::create(const std::string& sheetPlist) {
    auto* scene = new ShowcaseScene();
    if (!scene->initWithSheet(sheetPlist)) {
        scene->release();
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

bool ShowcaseScene::initWithSheet(const std::string& sheetPlist) {
    if (!Scene::init()) return false;
    // Kept for replay, which loads the same sheet again.
    m_sheet = sheetPlist;
    SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheetPlist);
    // Adding the frames returns nothing that is checked here, so one known frame serves as the
    // test that the sheet was loaded.
    if (!SpriteFrameCache::getInstance().hasSpriteFrame("red.png")) return false;
    // Order -1 puts the backdrop behind the children added with the default order.
    addChild(LayerColor::create({kBackground.r, kBackground.g, kBackground.b, 255}), -1);
    addSprites();
    addLabel();
    addMenu();
    addProgressBar();
    addRenderTexture();
    addAnimatedCorner();
    addChild(ShowcaseControls::create());
    // Without this the engine would not call update, and the render texture would never be filled.
    scheduleUpdate();
    return true;
}

void ShowcaseScene::addSprites() {
    Sprite* red = Sprite::createWithSpriteFrameName("red.png");
    // A batch draws its sprites with a single texture. It is taken from the red sprite, and the
    // other sprites placed here come from the same sheet.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(red->getTexture());
    addChild(batch);
    auto place = [batch](Sprite* sprite, Vec2 at) {
        sprite->setPosition(at);
        batch->addChild(sprite);
        return sprite;
    };
    place(red, kRedSprite);
    place(Sprite::createWithSpriteFrameName("green.png"), kGreenSprite);
    place(Sprite::createWithSpriteFrameName("two_tone.png"), kRotatedSprite);
    place(Sprite::createWithSpriteFrameName("two_tone.png"), kFlippedSprite)->setFlipY(true);
    // The tint multiplies the texture colour: 128 of 255 turns the full green into about half
    // green.
    place(Sprite::createWithSpriteFrameName("green.png"), kTintedSprite)->setColor({128, 128, 128});
}

void ShowcaseScene::addLabel() {
    Label* label = Label::create("中文标签 Korvath", "STHeitiTC-Medium", kCjkFontSize);
    label->setPosition(kCjkLabel);
    label->setColor({255, 240, 200});
    addChild(label);
    // Sized from the finished label, so the box follows the measured text and not a fixed width.
    OutlineNode* outline = OutlineNode::create(label->getContentSize());
    outline->setPosition(kCjkLabel);
    addChild(outline);
}

void ShowcaseScene::addMenu() {
    MenuItemSprite* button = MenuItemSprite::create(Sprite::createWithSpriteFrameName("button_normal.png"),
                                                    Sprite::createWithSpriteFrameName("button_selected.png"),
                                                    [this](Ref*) { replay(); });
    Label* caption = Label::create("再来一次", "Arial", 22);
    // The caption is a child of the button, so its centre is given in the button's own
    // coordinates.
    caption->setPosition({button->getContentSize().width / 2, button->getContentSize().height / 2});
    button->addChild(caption, 1);
    Menu* menu = Menu::create({button});
    menu->setPosition(kMenuButton);
    addChild(menu);
}

void ShowcaseScene::addProgressBar() {
    ProgressTimer* bar = ProgressTimer::create(Sprite::createWithSpriteFrameName("bar.png"));
    // Midpoint x 0 pins the left edge, and the change rate {1, 0} lets only the width grow.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(kProgressBar);
    LayerColor* track = LayerColor::create({60, 60, 70, 255}, bar->getContentSize().width, bar->getContentSize().height);
    // The track is placed by its lower left corner and the bar by its centre. With a bar of 200 x
    // 20 at (512, 220), the track goes to (412, 210).
    track->setPosition({kProgressBar.x - bar->getContentSize().width / 2, kProgressBar.y - bar->getContentSize().height / 2});
    // Added before the bar, so that the bar is drawn over it.
    addChild(track);
    addChild(bar);
    bar->runAction(ProgressTo::create(kProgressSeconds, kProgressPercent));
}

void ShowcaseScene::addRenderTexture() {
    m_canvas = RenderTexture::create(int(kRenderTextureSize.width), int(kRenderTextureSize.height));
    m_canvas->setPosition(kRenderTexture);
    addChild(m_canvas.get());
    // Not added to the scene, so the member reference is what keeps this node and its sprites
    // alive between frames.
    m_canvasContent = Node::create();
    Sprite* left = Sprite::createWithSpriteFrameName("green.png");
    left->setPosition({40, 50});
    Sprite* right = Sprite::createWithSpriteFrameName("two_tone.png");
    right->setPosition({115, 50});
    // Scaled, the 48 x 24 sprite is 72 x 36; centred on x 115 it spans 79 to 151 and stays inside
    // the 160 wide canvas.
    right->setScale(1.5f);
    m_canvasContent->addChild(left);
    m_canvasContent->addChild(right);
}

void ShowcaseScene::addAnimatedCorner() {
    Sprite* fading = Sprite::createWithSpriteFrameName("green.png");
    fading->setPosition(kFadingSprite);
    fading->runAction(RepeatForever::create(Sequence::create(FadeOut::create(1), FadeIn::create(1))));
    addChild(fading);

    // The clip rectangle is in the node's own coordinates, so it starts at zero and the position
    // moves it to the window's place.
    ClippingNode* window = ClippingNode::create(Rect({}, kClipWindow.size));
    window->setPosition(kClipWindow.origin);
    Sprite* spinner = Sprite::createWithSpriteFrameName("two_tone.png");
    spinner->setPosition({kClipWindow.size.width / 2, kClipWindow.size.height / 2});
    // At 2.5 the sprite is 120 x 60. It fits the 120 x 80 window while level, but a quarter turn
    // makes it 120 high, so the clipping shows.
    spinner->setScale(2.5f);
    spinner->runAction(RepeatForever::create(RotateBy::create(4, 360)));
    window->addChild(spinner);
    addChild(window);
}

void ShowcaseScene::update(float) {
    // Redrawn each frame, so a lost context (render targets come back cleared) heals at once.
    m_canvas->beginWithClear(0.1f, 0.35f, 0.4f, 1);
    // Drawing happens between beginWithClear and end, which direct it into the canvas and not onto
    // the screen.
    m_canvas->drawNode(m_canvasContent.get());
    m_canvas->end();
}

void ShowcaseScene::replay() {
    // If the next scene cannot be built, the current one simply stays.
    if (ShowcaseScene* next = create(m_sheet)) Director::getInstance()->replaceScene(TransitionFade::create(0.5f, next));
}

}  // namespace showcase
