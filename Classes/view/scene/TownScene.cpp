/*
 * Builds the town screen and leads its taps to dialogs, service panels and battles. init lays out
 * the map, the interface layer, the buttons and the effects once; onEnter then subscribes to the
 * notices, and onExit drops them and releases the effects. Those notices bring back changes of
 * money and the closing of panels, and their handlers rewrite digits found by tag or switch the
 * menus on again. Buildings, name plates and effects are children of the map picture, so they are
 * placed in its coordinates and scale with it.
 */
#include "view/scene/TownScene.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "app/KrInteger.h"
#include "app/events/BattleCartoonEvent.h"
#include "engine/Containers.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/MenuItemImage.h"
#include "engine/NotificationCenter.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "model/GameModel.h"
#include "net/GameTimeModel.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "net/TimeLayer.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/Teaching/TeachingEvent.h"
#include "view/story/BattleCartoonView.h"
#include "view/story/EntryStory.h"
#include "view/map/CLowTexture.h"
#include "view/scene/PictureCaches.h"
#include "view/scene/SceneEffects.h"
#include "view/ui/CommonDialog.h"
#include "view/ui/FirstPayPanel.h"
#include "view/ui/InviteAwardsPanel.h"
#include "view/ui/LevelRushPanel.h"
#include "view/ui/LoadingLayer.h"
#include "view/ui/SpecialModeUILayer.h"
#include "view/ui/dial/DialGameView.h"
#include "view/ui/sign/ViewContainer.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/MyMenu.h"
#include "view/widget/NumberSprite.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"

#include <array>

namespace {

constexpr const char* kStoryComplete = "storyPlayComplete";
// Has no file ending, because loadDigits adds .plist for the frames and .png for the picture.
constexpr const char* kDigitSheet = "TownDialog/numberSet";
// The full-screen and modal service screens, above the town and its interface.
constexpr int kServiceScreenZ = 5;

// Layout of the buildings, by campaign index 0, 1 and 2 and above (map coordinates).
struct BuildingStage {
    const char* picture;
    engine::Vec2 at;
};
// The tag goes onto the menu item, which is how MenuDialogCallBack can tell the buildings apart.
// The stages are indexed by the result of stageOf.
struct Building {
    int tag;
    std::array<BuildingStage, 3> stages;
};
constexpr std::array<Building, 4> kBuildings{{
    {TOWN_BARRACKS, {{{"townUI/bingying", {408, 283}}, {"townUI/bingying2", {409, 283}}, {"townUI/bingying3", {432, 286}}}}},
    {TOWN_HERO_HALL, {{{"townUI/jingshe", {1101, 248}}, {"townUI/jingshe2", {1112, 269}}, {"townUI/jingshe3", {1120, 283}}}}},
    {TOWN_SKILLS, {{{"townUI/zhaiyuan", {653, 507}}, {"townUI/zhaiyuan2", {653, 527}}, {"townUI/zhaiyuan3", {654, 529}}}}},
    {TOWN_FORTIFICATIONS,
     {{{"townUI/fangyu", {900, 292}}, {"townUI/fangyu2", {929, 317}}, {"townUI/fangyu3", {947, 330}}}}},
}};
// Both flag tables are indexed by stageOf, like the building stages: in campaign 1 the small flag
// stands at (663, 620).
constexpr std::array<engine::Vec2, 3> kSmallFlag{{{685, 580}, {663, 620}, {644, 630}}};
constexpr std::array<engine::Vec2, 3> kBigFlag{{{389, 410}, {450, 396}, {490, 402}}};
constexpr engine::Vec2 kGate{657, 188};

// A name plate carries the same tag as its building, so a tap on either reaches MenuDialogCallBack
// with the same tag.
struct Plate {
    const char* normal;
    const char* pressed;
    engine::Vec2 at;
    int tag;
};
constexpr std::array<Plate, 4> kPlates{{
    {"townUI/Barrackname", "townUI/Barracknamecur", {500, 200}, TOWN_BARRACKS},
    {"townUI/Skillname", "townUI/Skillnamecur", {670, 430}, TOWN_SKILLS},
    {"townUI/Fortificationname", "townUI/Fortificarioncur", {730, 300}, TOWN_FORTIFICATIONS},
    {"townUI/Heroname", "townUI/Heronamecur", {990, 170}, TOWN_HERO_HALL},
}};

// Map effect tags, released in this order.
constexpr std::array<int, 9> kEffectReleaseOrder{34, 33, 31, 32, 30, 29, 28, 27, 26};
// The first-purchase button's sparkle, over the picture of the button's upper part.
constexpr float kSparkleHeight = 0.66f, kSparkleScale = 0.6f;

engine::Size window() { return engine::Director::getInstance()->getWinSize(); }
float u() { return CGameScale::ms_fScaleRatioUI; }
// 1, or the UI ratio when the design height lies outside 640-768.
float k() {
    const float h = CGameScale::ms_fDesignResolutionY;
    // Both bounds count as inside: a height of 768 still gives 1, while 769 gives the UI ratio.
    return (h < 640 || h > 768) ? u() : 1.0f;
}

// Repeated in build, onEnter and refreshDigits, so new digits do not depend on frames having
// stayed in the cache since the town was built.
void loadDigits() {
    engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(std::string(kDigitSheet) + ".plist",
                                                                     std::string(kDigitSheet) + ".png");
}

std::string unsignedText(uint32_t value) { return std::to_string(value); }

// The content size leaves out the node's own scale, yet neighbours are placed by the size on
// screen: 200 x 100 at scale 0.5 gives 100 x 50. A null node gives an empty size.
engine::Size scaledSize(const engine::Node* node) {
    if (!node) return {};
    return {node->getContentSize().width * node->getScaleX(), node->getContentSize().height * node->getScaleY()};
}

int campaignIndex() { return ConfigData::GetInstance()->getCurrentBattle(); }

// The result is a valid index into the three-entry tables for any campaign: -1 gives 0, 1 gives 1
// and 5 gives 2.
int stageOf(int campaign) { return campaign <= 0 ? 0 : (campaign == 1 ? 1 : 2); }

}  // namespace

engine::Scene* TownScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (TownScene* layer = create()) scene->addChild(layer, 0, kLayerTag);
    return scene;
}

TownScene::~TownScene() {
    // The dialog is reached through a static call, not through a member, so the town closes it
    // explicitly when it goes.
    CommonDialog::Close();
    engine::Log::info("~TownScene");
}

bool TownScene::init() {
    if (!engine::Layer::init()) return false;
    engine::Log::info("TownScene::init");
    schedule("TownScene::onUpdate", [this](float dt) { onUpdate(dt); }, kTimeTickSeconds);
    setKeypadEnabled(true);
    // The caches are emptied before build, so the pictures loaded for the town are not thrown out
    // again straight away. build must stay after both purges.
    purgePictureCaches();
    engine::Director::getInstance()->purgeCachedData();
    build();
    setTouchEnabled(true);

    CTeachingMgr* tutorial = CSingleton<CTeachingMgr>::instance();
    if (tutorial->GetCurTownSceneStep() == 1) {
        // The opening story plays first; the tutorial starts when it ends.
        if (EntryStory* story = EntryStory::create()) addChild(story, kStoryZ, kEntryStoryTag);
        m_bCanTouch = false;
        // Subscribed here and not in observeAll, because this notice matters just for the opening
        // story; onEntryStoryComplete unsubscribes, allows touches again and starts the tutorial.
        observe(kStoryComplete, [this](engine::Ref*) { onEntryStoryComplete(); });
    } else {
        tutorial->TriggerTownSceneStartTutorial(this);
    }
    GameConfig::IsEndlessMode = false;
    MsgReqRes::GetInstance()->ReqGameInfo();
    return true;
}

void TownScene::build() {
    const engine::Size w = window();
    loadDigits();
    {
        // Lives to the end of this block, so it covers the loading of the map picture and nothing
        // after it.
        engine::ScopedPixelFormat fullColour(engine::PixelFormat::RGBA8888);
        engine::Sprite* map = engine::Sprite::create("townUI/TBIP51", true);
        // When the picture is missing, AddTownSeneBuilding and addMapEffects return early and the
        // town shows its interface without buildings or effects.
        if (map) {
            map->setPosition({w.width / 2, w.height / 2});
            // Scaled by height alone, so the map keeps its proportions: a picture 800 high in a
            // window 640 high gets 0.8, and its width follows. The test avoids a division by zero.
            if (map->getContentSize().height > 0) map->setScale(w.height / map->getContentSize().height);
            addChild(map, 0, kMapTag);
            m_pTownMap = map;
        }
    }
    // Lives until build returns, so the frame, the buildings, the buttons and the effects are all
    // created while it exists.
    CLowTexture lowTexture;
    if (engine::Sprite* frame = engine::Sprite::create("townUI/Townbg_Fram", true)) {
        const engine::Size size = frame->getContentSize();
        if (size.width > 0 && size.height > 0) {
            // Unlike the map, the frame is stretched on each axis by itself, so it fits the window
            // exactly whatever its shape.
            frame->setScaleX(w.width / size.width);
            frame->setScaleY(w.height / size.height);
        }
        frame->setPosition({w.width / 2, w.height / 2});
        addChild(frame, 0);
    }
    engine::Layer* ui = engine::Layer::create();
    ui->setPosition({0, 0});
    addChild(ui, 0, kUiLayerTag);
    // Must be set before addCurrencyBar runs, which hangs the boxes, the digits and the menu on
    // this layer.
    m_pUILayer = ui;
    AddTownSeneBuilding();

    MyMenu* menu = MyMenu::create();
    menu->setPosition({0, 0});
    // The inner call runs first: it puts the menu on the interface layer and returns the start
    // button, whose left edge addRightButtons needs for placing the mode buttons.
    addRightButtons(menu, addCurrencyBar(menu));
    addMapEffects();
}

engine::MenuItem* TownScene::addCurrencyBar(engine::Menu* menu) {
    const engine::Size w = window();
    engine::Layer* ui = m_pUILayer.get();
    ConfigData* profile = ConfigData::GetInstance();

    engine::Sprite* silverBox = engine::Sprite::create("townUI/silvergoldbg", true);
    engine::Sprite* goldBox = engine::Sprite::create("townUI/silvergoldbg", true);
    // Without the boxes there is nothing to align to, so the rest of the bar is left out. The menu
    // is still added, because addRightButtons fills it next; the null result tells it there is no
    // start button.
    if (!silverBox || !goldBox) {
        ui->addChild(menu, 0, kTownMenuTag);
        return nullptr;
    }
    for (engine::Sprite* box : {silverBox, goldBox}) {
        box->setAnchorPoint({0, 1});
        box->setScale(u());
    }
    const engine::Size box = scaledSize(silverBox);
    // The boxes hang from their top left corner, so these are top edges. In a window 768 high with
    // k() at 1 and boxes 50 high, silver starts at 748 and gold at 748 - 50 - 10 = 688.
    const float silverY = w.height - 20 * k();
    const float goldY = silverY - box.height - 10 * k();
    silverBox->setPosition({25, silverY});
    goldBox->setPosition({25, goldY});
    ui->addChild(silverBox);
    ui->addChild(goldBox);
    for (auto [picture, y] : {std::pair{"CommonUI/Silver", silverY}, std::pair{"CommonUI/Gold", goldY}}) {
        if (engine::Sprite* icon = engine::Sprite::create(picture, true)) {
            icon->setAnchorPoint({0, 1});
            icon->setScale(0.7f * u());
            icon->setPosition({10, y});
            ui->addChild(icon);
        }
    }
    struct Digits {
        int tag;
        int type;
        uint32_t value;
        float top;
    };
    // The tags let refreshDigits find each number later. Half the box height below the top edge,
    // together with the left-middle anchor, centres the digits vertically in their box.
    for (const Digits& d : {Digits{kGoldTag, NUMBER_TYPE_YELLOW, profile->getGold(), goldY},
                            Digits{kSilverTag, NUMBER_TYPE_NORMAL, profile->getSilver(), silverY}}) {
        NumberSprite* digits = NumberSprite::create(unsignedText(d.value), d.type, false);
        if (!digits) continue;
        digits->setAnchorPoint({0, 0.5f});
        digits->setScale(u());
        digits->setPosition({98 * u(), d.top - box.height / 2});
        ui->addChild(digits, 1, d.tag);
    }
    // The buttons go over the boxes.
    ui->addChild(menu, 0, kTownMenuTag);

    auto* start = engine::MenuItemImage::create("townUI/start", "townUI/start",
                                                [this](engine::Ref*) { StartWarCallBack(); }, true);
    if (start) {
        start->setScale(u());
        start->setAnchorPoint({1, 0});
        start->setPosition({w.width - 10 * k(), 15});
        menu->addChild(start);
    }
    if (auto* plus = engine::MenuItemImage::create("townUI/shopplus", "townUI/shoppluscur",
                                                   [this](engine::Ref* item) {
                                                       MenuDialogCallBack(static_cast<engine::MenuItem*>(item));
                                                   },
                                                   true)) {
        // The same tag as the shop button further down, so both lead MenuDialogCallBack to the
        // same place.
        plus->setTag(TOWN_SHOP);
        plus->setAnchorPoint({1, 0.5f});
        plus->setScale(u());
        plus->setPosition({box.width + 25, goldY - box.height / 2});
        menu->addChild(plus);
    }
    // The invitation button goes away once all five flags are set; a single one still unset keeps
    // it.
    const bool invitationOpen = !(profile->getbLingQuBtnOpen() && profile->getbLingQuBtn1Open() &&
                                  profile->getbLingQuBtn2Open() && profile->getbLingQuBtn3Open() &&
                                  profile->getbLingQuBtn4Open());
    if (invitationOpen) {
        if (auto* invite = engine::MenuItemImage::create("townUI/awards/icon", "townUI/awards/icon",
                                                         [this](engine::Ref*) { menuInviteAwardsCallBack(); }, true)) {
            invite->setAnchorPoint({0, 1});
            invite->setScale(u());
            // This is the lower edge of the gold box, so the button hangs directly beneath it.
            invite->setPosition({15, goldY - box.height});
            menu->addChild(invite);
            m_pInviteBtn = invite;
        }
    }
    if (engine::Sprite* honor = engine::Sprite::create("townUI/honor", true)) {
        honor->setAnchorPoint({0, 1});
        honor->setScale(u());
        honor->setPosition({box.width + 45, silverY});
        ui->addChild(honor);
        const engine::Size size = scaledSize(honor);
        if (NumberSprite* digits = NumberSprite::create(std::to_string(profile->getHonor()), NUMBER_TYPE_GREEN, false)) {
            digits->setAnchorPoint({0, 0.5f});
            digits->setScale(u());
            // Past the plate, whose picture paints its word across the middle.
            digits->setPosition({honor->getPositionX() + size.width + kHonorDigitsGap * u(), silverY - size.height / 2});
            ui->addChild(digits, 1, kHonorTag);
        }
    }
    // One distribution channel gets no shop button in the corner; the plus beside the gold does
    // not depend on the channel.
    if (GameConfig::CURRENT_APP_CHANLE != GameConfig::APP_CHANLE_Wo) {
        if (auto* shop = engine::MenuItemImage::create("townUI/shop", "townUI/shop",
                                                       [this](engine::Ref* item) {
                                                           MenuDialogCallBack(static_cast<engine::MenuItem*>(item));
                                                       },
                                                       true)) {
            shop->setTag(TOWN_SHOP);
            shop->setAnchorPoint({0, 0});
            shop->setScale(u());
            shop->setPosition({15, 15});
            menu->addChild(shop);
        }
    }
    return start;
}

void TownScene::addRightButtons(engine::Menu* menu, engine::MenuItem* start) {
    const engine::Size w = window();
    const float top = w.height - 20 * k();
    // Makes a button with one picture for both states and adds it to the menu. The action is
    // captured by value, since the tap comes long after this function has returned. A null result
    // means the picture could not be used, and the callers below allow for it.
    auto button = [&](const char* picture, engine::Vec2 anchor, engine::Vec2 at, std::function<void()> action) {
        auto* item = engine::MenuItemImage::create(picture, picture, [action](engine::Ref*) { action(); }, true);
        if (!item) return item;
        item->setAnchorPoint(anchor);
        item->setScale(u());
        item->setPosition(at);
        menu->addChild(item);
        return item;
    };
    engine::MenuItem* back = button("warselect/backTownBtn", {1, 1}, {w.width - 10 * k(), top}, [this] { BackLoginCallBack(); });
    // Each button in the top row starts where the one to its right ends. With a window 1136 wide,
    // k() at 1 and a back button 100 wide, its right edge is at 1126 and the activity button ends
    // at 1026. A missing back button gives up its place, and the row starts at the window edge.
    const float backLeft = back ? back->getPositionX() - scaledSize(back).width : w.width;
    engine::MenuItem* activity = button("townUI/activityBtn", {1, 1}, {backLeft, top}, [this] { onActivityBtnClick(); });
    if (!ConfigData::GetInstance()->getFirstPayGot()) {
        const float activityLeft = activity ? activity->getPositionX() - scaledSize(activity).width : backLeft;
        if (engine::MenuItem* first = button("townUI/shouChongBtn", {1, 1}, {activityLeft, top}, [this] { onShouCHongClick(); })) {
            if (BaseEffect* sparkle = SceneEffects::loop("e031_ui", SceneEffects::sheetName("effect/e%.3d_ui", 31), 13)) {
                // On the button's picture, above its caption and inside the window: the button
                // sits against the top edge.
                const engine::Size size = first->getContentSize();
                // A child is placed in the button's own unscaled coordinates, so the plain content
                // size is right here and scaledSize would apply the scale twice. A button 100 high
                // puts the sparkle at 66.
                sparkle->setPosition({size.width / 2, size.height * kSparkleHeight});
                sparkle->setScale(kSparkleScale);
                first->addChild(sparkle);
            }
            m_pShouChongBtn = first;
        }
    }
    // A missing back button counts as height 0, which moves the sign-in button up towards the
    // window's top edge.
    const float backHeight = back ? scaledSize(back).height : 0;
    button("townUI/signBtn", {1, 1}, {w.width, w.height - backHeight - 10}, [this] { onSignbtnClick(); });

    const int campaign = campaignIndex();
    // Campaign 0 shows neither mode button, campaign 1 the rush button and campaign 2 and above
    // both. With the start button's left edge at 926, rush ends at 906; if rush is 80 wide,
    // endless ends at 806.
    if (campaign > 0) {
        const float startLeft = start ? start->getPositionX() - scaledSize(start).width : w.width;
        engine::MenuItem* rush = button("townUI/RushIcon", {1, 0}, {startLeft - 20, 15}, [this] { onLevelRushBtnClick(); });
        if (campaign > 1 && rush) {
            button("townUI/EndlessIcoin", {1, 0}, {rush->getPositionX() - scaledSize(rush).width - 20, 15},
                   [this] { EndlessMode(); });
        }
    }
}

void TownScene::AddTownSeneBuilding() {
    engine::Sprite* map = m_pTownMap.get();
    if (!map) return;
    const int stage = stageOf(campaignIndex());
    MyMenu* buildings = MyMenu::create();
    buildings->setPosition({0, 0});
    // All buildings take the same stage, so their pictures change together when the campaign index
    // moves from 0 to 1 or from 1 to 2.
    for (const Building& b : kBuildings) AddOneBuilding(buildings, b.stages[stage].picture, b.stages[stage].at, b.tag);
    map->addChild(buildings, 0, kBuildingsMenuTag);
    // Added after the buildings at the same depth, so the gate is drawn over them. The plates go
    // to depth 1 and stay above the effects, which are added later at depth 0.
    if (engine::Sprite* gate = engine::Sprite::create("townUI/damen", true)) {
        gate->setPosition(kGate);
        map->addChild(gate, 0);
    }
    MyMenu* plates = MyMenu::create();
    plates->setPosition({0, 0});
    for (const Plate& p : kPlates) {
        auto* item = engine::MenuItemImage::create(
            p.normal, p.pressed, [this](engine::Ref* sender) { MenuDialogCallBack(static_cast<engine::MenuItem*>(sender)); },
            true);
        // A plate that cannot be created is left out, and the others still get their places.
        if (!item) continue;
        item->setTag(p.tag);
        item->setPosition(p.at);
        plates->addChild(item);
    }
    map->addChild(plates, 1, kPlatesMenuTag);
}

void TownScene::AddOneBuilding(engine::Menu* menu, const char* picture, engine::Vec2 at, int tag) {
    auto* item = engine::MenuItemImage::create(
        picture, picture, [this](engine::Ref* sender) { MenuDialogCallBack(static_cast<engine::MenuItem*>(sender)); }, true);
    if (!item) return;
    item->setTag(tag);
    item->setPosition(at);
    menu->addChild(item);
}

void TownScene::addMapEffects() {
    const int stage = stageOf(campaignIndex());
    // Needs a window wider than 1024, so exactly 1024 goes without it. StopTownSceneEffect then
    // finds no child with tag 26 and skips it.
    if (window().width > 1024) addMapEffect("dengguang", "effect/e%.3d_deng", 230, {1253, 225}, 26);
    addMapEffect("huo", "effect/e%.3d_huo", 231, {731, 156}, 27);
    addMapEffect("huo1", "effect/e%.3d_huo1", 232, {600, 198}, 28);
    addMapEffect("huo2", "effect/e%.3d_huo2", 233, {475, 240}, 29);
    addMapEffect("huo3", "effect/e%.3d_huo3", 234, {306, 255}, 30);
    addMapEffect("xiaoqi", "effect/e%.3d_xiaoqi", 235, kSmallFlag[stage], 31);
    addMapEffect("daqi", "effect/e%.3d_daqi", 236, kBigFlag[stage], 32);
    addMapEffect("lingdang", "effect/e%.3d_lingdang", 238, {192, 364}, 33);
    addMapEffect("yan", "effect/e%.3d_yan", 237, {250, 730}, 34);
}

// The tags passed in must match kEffectReleaseOrder, through which StopTownSceneEffect finds the
// effects again. The sheets used here share a count of four frames; an effect that cannot start is
// left out of the map.
void TownScene::addMapEffect(const char* animation, const char* sheetFormat, int number, engine::Vec2 at, int tag) {
    engine::Sprite* map = m_pTownMap.get();
    if (!map) return;
    BaseEffect* effect = SceneEffects::loop(animation, SceneEffects::sheetName(sheetFormat, number), 4);
    if (!effect) return;
    effect->setPosition(at);
    map->addChild(effect, 0, tag);
}

void TownScene::StopTownSceneEffect() {
    engine::Sprite* map = m_pTownMap.get();
    if (!map) return;
    for (int tag : kEffectReleaseOrder) {
        // The cast gives null both for a missing child and for one that is not an effect, so
        // effects that were not created need no special case.
        if (auto* effect = dynamic_cast<BaseEffect*>(map->getChildByTag(tag))) effect->ReleaseAll();
    }
}

// Everything is registered under this object, so onExit can drop it all with one call. The
// handlers capture this and must not outlive the town.
void TownScene::observe(const char* name, std::function<void(engine::Ref*)> handler) {
    engine::NotificationCenter::getInstance().addObserver(this, std::move(handler), name);
}

void TownScene::observeAll() {
    observe("teachingTown", [this](engine::Ref* object) {
        auto* step = dynamic_cast<TeachingEvent*>(object);
        // A notice without a TeachingEvent counts as step 0, which leads to StartWarCallBack like
        // any step but 6. The other handlers that need an object ignore a notice carrying the
        // wrong type.
        onTeachingCallback(step ? step->value : 0);
    });
    observe("setConfigDataMapPos", [this](engine::Ref* object) {
        if (auto* point = dynamic_cast<engine::Boxed<engine::Vec2>*>(object)) setConfigDataMapPos(point->value());
    });
    observe("playScrollViewSound", [this](engine::Ref* object) {
        if (auto* tag = dynamic_cast<KrInteger*>(object)) playScrollViewSound(tag->getValue());
    });
    observe(BattleCartoonEvent::SHOW_BATTLE_CARTOON, [this](engine::Ref* object) {
        if (auto* event = dynamic_cast<BattleCartoonEvent*>(object)) replayCartoon(event->cartoonIndex);
    });
    observe(GameConfig::BUY_SLIVER_OK, [this](engine::Ref*) { showStore(); });
    observe(GameConfig::SPEND_SILVER, [this](engine::Ref*) { updateSliverLable(); });
    observe(GameConfig::Server_Res_Gold_Use, [this](engine::Ref*) { updateGold(); });
    observe("UpdateGoldOnly", [this](engine::Ref*) { updateGold(); });
    observe("removeShouChongBtn", [this](engine::Ref*) { removeShouTongBtn(); });
    observe("removeInvitedAwardsBtn", [this](engine::Ref*) { removeInvitedAwards(); });
    observe("REMOVE_WEB_VIEW", [this](engine::Ref*) { onRemoveWebView(); });
    observe("REMOVE_DIAL_GAMEVIEW", [this](engine::Ref*) { onRemoveDialView(); });
    observe("OpenRank", [this](engine::Ref*) { onRank(); });
    observe("SwitchMenuStateEnable", [this](engine::Ref*) { SwitchMenuStateEnable(); });
    observe(GameConfig::DELAY_SHOW_STORE, [this](engine::Ref*) { delayShowStore(); });
    observe("RepeatUpdateServerGold", [this](engine::Ref*) { RepeatUpdateServerGold(); });
    observe("RepeatUpdateServerGoldOver", [this](engine::Ref*) { RepeatUpdateServerGoldOver(); });
}

// Runs at every entry, not just after init, so it restores what onExit took away: the
// subscriptions. Each onEnter needs its onExit, or the handlers would be registered twice.
void TownScene::onEnter() {
    engine::Layer::onEnter();
    loadDigits();
    GameConfig::IsAttackMode = false;
    observeAll();
    CSound::GetInstance()->PlayMusic(kMusic);
    engine::Log::info("TownScene::onEnter");
}

void TownScene::onExit() {
    // The subscriptions go first, so no notice can reach the town while its effects are being
    // released.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    StopTownSceneEffect();
    engine::Layer::onExit();
}

void TownScene::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
}

// Claims the touch just while a cartoon index is set, 0 being a valid one. Otherwise the touch is
// refused and passes on to others.
bool TownScene::ccTouchBegan(engine::Touch*) { return m_iCartoon >= 0; }

void TownScene::ccTouchEnded(engine::Touch*) {
    // The comic skips forward on a tap.
    if (auto* comic = dynamic_cast<BattleCartoonView*>(getChildByTag(kCartoonTag))) comic->skip();
}

// The back key shares the notice's path: it closes an open sign-in screen, or asks the platform
// for its close dialog when there is none.
void TownScene::keyBackClicked() { onRemoveWebView(); }

void TownScene::onUpdate(float) { GameTimeModel::GetInstance()->onUpdate(); }

// Switches the town menu, the buildings and the name plates together, since each would take taps
// meant for a panel. A missing layer, map or menu is skipped, and a panel's own menus are not
// touched.
void TownScene::SetMenuState(bool enabled) {
    engine::Layer* ui = m_pUILayer.get();
    engine::Sprite* map = m_pTownMap.get();
    for (engine::Node* menu : {ui ? ui->getChildByTag(kTownMenuTag) : nullptr,
                               map ? map->getChildByTag(kBuildingsMenuTag) : nullptr,
                               map ? map->getChildByTag(kPlatesMenuTag) : nullptr}) {
        if (auto* m = dynamic_cast<engine::Menu*>(menu)) m->setEnabled(enabled);
    }
}

void TownScene::refreshDigits(int tag, const std::string& text) {
    engine::Layer* ui = m_pUILayer.get();
    loadDigits();
    // Does nothing when the number was not created, for example when the boxes of the currency bar
    // were missing.
    if (auto* digits = dynamic_cast<NumberSprite*>(ui ? ui->getChildByTag(tag) : nullptr)) digits->ChangeNumberString(text);
}

void TownScene::updateGold() {
    const uint32_t gold = ConfigData::GetInstance()->getGold();
    // Not UpdatePlayerMoney: it posts the notices that bring the town back here.
    if (CommonDialog* dialog = CommonDialog::GetInstance()) dialog->UpdatePlayerGold();
    refreshDigits(kGoldTag, unsignedText(gold));
}

void TownScene::updateSliverLable() {
    const uint32_t silver = ConfigData::GetInstance()->getSilver();
    if (CommonDialog* dialog = CommonDialog::GetInstance()) dialog->UpdatePlayerSilver();
    refreshDigits(kSilverTag, unsignedText(silver));
}

void TownScene::onSignbtnClick() {
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "进入签到界面需要连接网络！");
        return;
    }
    // The menus come back through onRemoveWebView, once the sign-in screen is closed and no other
    // panel is open.
    SetMenuState(false);
    addChild(ViewContainer::CreateInstance(), kServiceScreenZ);
}

void TownScene::onActivityBtnClick() {
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "进入活动界面需要连接网络！");
        return;
    }
    // Subscribed before the download starts, so even a load that ends at once is heard. The
    // handler unsubscribes first, so one press brings one answer. The overlay's depth of 10 puts
    // it above the service screens at 5.
    observe(GameConfig::CACHE_XML_ON_LOAD, [this](engine::Ref*) { onActivityCacheXmlLoad(); });
    LoadingLayer* overlay = LoadingLayer::create();
    addChild(overlay, 10);
    overlay->startLoadFile(GameConfig::URL_HEAD() + GameConfig::ACTIVITY_CACHE, GameConfig::CACHE_XML_ON_LOAD);
}

void TownScene::onActivityCacheXmlLoad() {
    engine::NotificationCenter::getInstance().removeObserver(this, GameConfig::CACHE_XML_ON_LOAD);
    GameModel* model = GameModel::GetInstance();
    if (model->getActivityIsOpen()) {
        SetMenuState(false);
        addChild(DialGameView::CreateInstance(), kServiceScreenZ);
        return;
    }
    // The info may be null, from which a std::string cannot be built, so null becomes an empty
    // text. An empty info shows the first line alone; otherwise the info follows on a second line.
    const std::string info = model->getActivityInfo() ? model->getActivityInfo() : "";
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, info.empty() ? std::string("活动尚未开始") : "活动尚未开始\n" + info);
}

void TownScene::onShouCHongClick() {
    if (FirstPayPanel* gift = FirstPayPanel::create()) addChild(gift, 10);
}

void TownScene::menuInviteAwardsCallBack() {
    engine::Log::info("TownScene::menuInviteAwardsCallBack");
    // Its menus sit ahead of the panel's touches: they go off until the panel closes.
    SetMenuState(false);
    addChild(InviteAwardsPanel::create(), kServiceScreenZ);
}

void TownScene::onLevelRushBtnClick() {
    engine::Log::info("进入闯关模式");
    CSound::GetInstance()->PlaySound(1000002);
    engine::Layer* ui = m_pUILayer.get();
    // Without the interface layer no panel is created at all, and the flag below is set only once
    // the panel hangs on that layer.
    LevelRushPanel* panel = ui ? LevelRushPanel::create() : nullptr;
    if (!panel) return;
    ui->addChild(panel, 2);
    GameConfig::LEVEL_RUSH_PANEL_SHOW = true;
}

void TownScene::EndlessMode() {
    // The same limit as in addRightButtons, which offers the button from campaign 2 on.
    if (campaignIndex() < 2) return;
    GameConfig::ENDLESS_PANEL_SHOW = true;
    CSound::GetInstance()->PlaySound(1000002);
    engine::Layer* ui = m_pUILayer.get();
    // GetInstance may return a panel that still hangs on another parent. This reference keeps it
    // alive through removeFromParent, when that parent lets go of it.
    engine::RefPtr<SpecialModeUILayer> panel(ui ? SpecialModeUILayer::GetInstance() : nullptr);
    if (!panel) return;
    if (panel->getParent() != ui) {
        // A panel still held by the scene this town replaced moves here.
        panel->removeFromParent();
        ui->addChild(panel.get(), 2);
    }
    panel->setPosition({window().width / 2, window().height / 2});
    // Runs at each opening, so a panel that already hangs here is set up anew as well.
    panel->InitUILayer();
}

// Three things count as open: a war board, a dialog of any kind but 0, and a cartoon, whose index
// may be 0. The two close handlers below ask this before they switch the menus on.
bool TownScene::panelOpen() const { return warBoard() || openDialogKind() != 0 || m_iCartoon >= 0; }

void TownScene::onRemoveWebView() {
    if (ViewContainer::GetInstance()) ViewContainer::DestroyInstance();
    else Platform::showCloseDialog();
    // Menus under a panel that is still up stay off: only the panel's own close brings them back.
    if (!panelOpen()) SetMenuState(true);
}

// The counterpart of onRemoveWebView for the dial screen: without one open, the platform's close
// dialog is called instead, and the menus follow the same rule.
void TownScene::onRemoveDialView() {
    if (DialGameView::GetInstance()) DialGameView::DestroyInstance();
    else Platform::showCloseDialog();
    if (!panelOpen()) SetMenuState(true);
}

void TownScene::removeShouTongBtn() {
    if (engine::MenuItem* button = m_pShouChongBtn.get()) button->removeFromParent();
    // Cleared so that a second notice finds no button and does nothing.
    m_pShouChongBtn = nullptr;
}

void TownScene::removeInvitedAwards() {
    if (engine::MenuItem* button = m_pInviteBtn.get()) button->removeFromParent();
    m_pInviteBtn = nullptr;
}

void TownScene::RepeatUpdateServerGold() {
    // One TimeLayer at a time: further notices are ignored until RepeatUpdateServerGoldOver clears
    // the pointer.
    if (m_pTimeLayer) return;
    TimeLayer* repeat = TimeLayer::create();
    addChild(repeat);
    m_pTimeLayer = repeat;
}

void TownScene::RepeatUpdateServerGoldOver() { m_pTimeLayer = nullptr; }

void TownScene::onTeachingCallback(int step) {
    // Step 6 opens the barracks dialog; every other value, including 0 from a notice without a
    // step, goes on to the war.
    if (step == 6) CreateMenuDialog(TOWN_BARRACKS);
    else StartWarCallBack();
}

void TownScene::onEntryStoryComplete() {
    engine::NotificationCenter::getInstance().removeObserver(this, kStoryComplete);
    removeChildByTag(kEntryStoryTag);
    m_bCanTouch = true;
    // Comes last, so the tutorial starts with the story removed and touches allowed again.
    CSingleton<CTeachingMgr>::instance()->TriggerTownSceneStartTutorial(this);
}

void TownScene::setConfigDataMapPos(const engine::Vec2& offset) { ConfigData::GetInstance()->SetMapPos(offset); }

void TownScene::playScrollViewSound(int listTag) {
    // Lists with other tags scroll without a sound.
    if (listTag == 11 || listTag == 12) CSound::GetInstance()->PlaySound(1000008);
}
