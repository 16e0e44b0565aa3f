/*
 * Lays out the battle HUD, keeps its read-outs current and turns button presses into game events.
 * init builds all parts through showIcons and only then registers the observers, so handlers find
 * the parts in place. Data comes in as notifications, though several handlers ignore the payload
 * and read GameModel or ConfigData again, which must therefore be updated before the post. A press
 * goes from the menu item back to its icon, is checked, changes model and icon, and is posted
 * last. Parts are reached through checked references or child tags, so a picture that failed to
 * load costs only its own read-out.
 */
#include "view/ui/FightUILayer.h"

#include "app/CGameScale.h"
#include "app/CSingleton.h"
#include "app/GameConfig.h"
#include "app/events/BossNotifyEvent.h"
#include "app/events/FightPointIncreaseEvent.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Utf8.h"
#include "model/GameModel.h"
#include "tools/FormatString.h"
#include "view/Teaching/CTeachingMgr.h"
#include "view/map/CBaseCharacter.h"
#include "view/map/CBaseEntity.h"
#include "view/map/MainPlayerHurtEvent.h"
#include "view/scene/FightSceneEvent.h"
#include "view/ui/FightPointBar.h"
#include "view/ui/FightSkillIcon.h"
#include "view/ui/FightSoldierIcon.h"
#include "view/ui/TimeLineBar.h"
#include "view/widget/MyMenu.h"
#include "view/widget/NumberSprite.h"
#include "vo/ConfigData.h"

#include <algorithm>

namespace {
// Layout in design units (1024 x 768 space, scaled by the UI ratio where noted).
constexpr float kUnitStep = 115, kUnitFirstX = 67, kButtonY = 59;
constexpr float kSkillStep = 130, kSkillRightEdge = 57 + 20;
constexpr float kPauseMargin = 20;
const engine::Vec2 kPointBarPlace{10, 160};
constexpr float kPlateDrop = 60;
constexpr float kTimeLineDrop = 25;
const engine::Vec2 kChargeBoxPlace{77, 173};  // x from the right edge
const engine::Vec2 kChargeCountPlace{25, 100};
const engine::Vec2 kScoreNumberPlace{130, 22};
constexpr float kCountdownY = 22;
// One x for each figure, in the order minutes, seconds, milliseconds; the figure at index i
// carries child tag i + 1.
constexpr float kCountdownX[] = {130, 200, 270};
const engine::Vec2 kCountdownColonsPlace{210, 22};
const engine::Vec2 kPercentNumberPlace{-35, 15};
constexpr float kPercentShift = 50;
constexpr float kFillInset = 10;
const engine::Vec2 kFillOffset{5, -4};
constexpr float kWarningFade = 2;
constexpr float kBossShow = 5, kBossFade = 1, kBossFontSize = 40;
// Compared with the whole percent shown, so 29.9 % reads 29 and warns while 30 does not.
constexpr int kLowHealthPercent = 29;

const char* const kUpdateTime = FightSceneEvent::UPDATE_TIME;
const char* const kAddScore = FightSceneEvent::ADD_SCORE;

// Null and objects of another type count as 0, which onPauseFightUILayer takes as "not paused".
int intValue(const engine::Ref* object) {
    if (const auto* number = dynamic_cast<const engine::Integer*>(object)) return number->getValue();
    return 0;
}

// The call button a pressed item shows (both of its images are that button).
template <class Icon>
Icon* iconOf(engine::Ref* item) {
    // Both casts may fail; the result is then null and the click handlers return without doing
    // anything.
    const auto* menuItem = dynamic_cast<engine::MenuItemSprite*>(item);
    return menuItem ? dynamic_cast<Icon*>(menuItem->getNormalImage()) : nullptr;
}

// One node serves as normal and pressed image, so iconOf can find the icon through the normal
// image alone.
engine::MenuItemSprite* wrap(engine::Node* image, engine::MenuItem::Callback callback) {
    return engine::MenuItemSprite::create(image, image, std::move(callback));
}

// Needs an icon that has been through setData, as the entry is read unchecked. Points equal to the
// cost are enough.
bool pointsPayFor(const FightSoldierIcon& icon) {
    return GameModel::GetInstance()->m_iFightPoint >= icon.getIconVO()->callCost;
}

// A hero's button calls only while he is off the field; it has no cooldown.
bool heroOnField(const FightSoldierIcon& icon) {
    return icon.isHero() && GameModel::GetInstance()->heroIsAlive(icon.getIconVO()->id);
}
}  // namespace

FightUILayer* FightUILayer::create() { return engine::createAutoreleased<FightUILayer>(); }

// The observers capture this, so none may stay registered after the layer is gone.
FightUILayer::~FightUILayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool FightUILayer::init() {
    if (!engine::Layer::init()) return false;
    // Has to exist before showIcons, since buildCallButtons adds each unit icon to it.
    m_pSoldierIcons = engine::RefPtr<engine::Array>(engine::Array::create());
    showIcons();
    registerObservers();
    return true;
}

void FightUILayer::onExit() {
    // Observers stay registered until the destructor, so a point event can still arrive after
    // this; updateSoldierValid returns early on the null list.
    m_pSoldierIcons = nullptr;
    engine::Layer::onExit();
}

void FightUILayer::registerObservers() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(this, [this](engine::Ref* e) { selfBeHurtHandler(e); }, MainPlayerHurtEvent::SELF_BE_HURT);
    center.addObserver(this, [this](engine::Ref* e) { fightPointUpdateHandler(e); }, FightPointIncreaseEvent::UPDATE_POINT);
    center.addObserver(this, [this](engine::Ref* e) { bossNotifyHandler(e); }, BossNotifyEvent::BOSS_NOTIFY);
    center.addObserver(this, [this](engine::Ref* e) { onPauseFightUILayer(e); }, FightSceneEvent::ONPAUSEFIGHTUILAYER);
    center.addObserver(this, [this](engine::Ref* e) { onAppPauseGame(e); }, FightSceneEvent::ON_APP_PAUSEGAME);
    center.addObserver(this, [this](engine::Ref* e) { gameWin(e); }, GameConfig::TIME_LINE_FINISH);
    // Score and countdown are followed only in the mode whose plate buildModePlates creates.
    if (GameConfig::IsEndlessMode) center.addObserver(this, [this](engine::Ref* e) { AddScore(e); }, kAddScore);
    if (GameConfig::IsAttackMode) center.addObserver(this, [this](engine::Ref* e) { UpdateRemainingTime(e); }, kUpdateTime);
    center.addObserver(this, [this](engine::Ref* e) { onBossComing(e); }, BossNotifyEvent::Boss_COMING);
}

// ---- Layout ------------------------------------------------------------------------------------

void FightUILayer::showIcons() {
    // Comes before buildModePlates, which measures the health bar's frame to place the time line.
    buildHealthBar();
    MyMenu* menu = MyMenu::create();
    // Without the menu there is nothing to hold buttons, so the rest of the layout is given up and
    // only the health bar remains.
    if (!menu) return;
    menu->setPosition(0, 0);
    addChild(menu, 0, kHudMenuTag);
    m_pHudMenu = menu;
    buildCallButtons();

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float r = CGameScale::ms_fScaleRatioUI;
    engine::MenuItemSprite* pauseItem = nullptr;
    if (engine::Sprite* picture = engine::Sprite::create("FightSceneIcons/pause", true)) {
        pauseItem = wrap(picture, [this](engine::Ref* item) { paseCallBack(item); });
        pauseItem->setScale(r);
        const engine::Size size = picture->getContentSize();
        // Keeps a scaled margin to the top right corner. On a window 1024 wide with r = 1 and a
        // picture 60 wide, x is 1024 - 20 - 30 = 974.
        pauseItem->setPosition(win.width - kPauseMargin * r - size.width / 2, win.height - kPauseMargin * r - size.height / 2);
        menu->addChild(pauseItem, 0, kPauseItemTag);
    }
    if (FightPointBar* bar = FightPointBar::create()) {
        bar->setAnchorPoint({0, 0});
        bar->setPosition(kPointBarPlace.x * r, kPointBarPlace.y * r);
        bar->setScale(r);
        addChild(bar);
        m_pPointBar = bar;
    }
    buildModePlates(pauseItem);
    buildPauseMenu();
    // A hidden pause button still has its position, so the time line is placed the same with or
    // without the tutorial.
    if (pauseItem) pauseItem->setVisible(!CSingleton<CTeachingMgr>::instance()->IsFightingSceneTutorialProgress());
    // Gives the unit buttons their first grey-out from the current points, without waiting for a
    // point event.
    updateSoldierValid();
}

void FightUILayer::buildHealthBar() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float r = CGameScale::ms_fScaleRatioUI;
    engine::Sprite* bar = engine::Sprite::create();
    engine::Sprite* plateau = engine::Sprite::create("FightSceneIcons/playerblood", true);
    engine::Sprite* frame = engine::Sprite::create("FightSceneIcons/bloodframe", true);
    engine::Sprite* fill = engine::Sprite::create("FightSceneIcons/blood", true);
    engine::Sprite* percent = engine::Sprite::create("FightSceneIcons/Percent", true);
    // The bar is built whole or not at all. On failure the m_pHp members for frame, fill and
    // percent stay unset, and their users check for that.
    if (!bar || !plateau || !frame || !fill || !percent) return;
    bar->setScale(r);
    // The bar is a sprite without a picture, used as a common root: scaling it by r scales every
    // part placed inside.
    bar->setPosition(0, win.height - plateau->getContentSize().height / 2 * r);
    addChild(bar);
    // Frame and fill start at the middle of the plateau, whose higher z-order of 3 covers their
    // left ends.
    const engine::Vec2 p(plateau->getContentSize().width / 2 + 2, 0);
    plateau->setPosition(p);
    bar->addChild(plateau, 3);
    frame->setAnchorPoint({0, 0.5f});
    frame->setPosition(p);
    bar->addChild(frame, 0);
    m_pHpFrame = frame;
    fill->setAnchorPoint({0, 0.5f});
    fill->setPosition(p + kFillOffset);
    bar->addChild(fill, 1);
    m_pHpFill = fill;
    // The fill's width at full health, kept for selfBeHurtHandler. With a frame 210 wide it is
    // 200, so a fill picture 100 wide gets scale 2 when full and scale 1 at half health.
    m_fHpFillWidth = frame->getContentSize().width - kFillInset;
    if (fill->getContentSize().width > 0) fill->setScaleX(m_fHpFillWidth / fill->getContentSize().width);
    percent->setPosition(frame->getPositionX() + frame->getContentSize().width / 2 + kPercentShift, frame->getPositionY());
    bar->addChild(percent, 4);
    m_pHpPercent = percent;
    // Starts at 100 and is replaced by the first hurt event; the tag is how selfBeHurtHandler
    // finds it.
    if (NumberSprite* number = NumberSprite::create("100", NUMBER_TYPE_NORMAL, true)) {
        number->setPosition(kPercentNumberPlace);
        percent->addChild(number, 0, kNumberTag);
    }
}

void FightUILayer::buildCallButtons() {
    MyMenu* menu = m_pHudMenu.get();
    const GameModel* model = GameModel::GetInstance();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float r = CGameScale::ms_fScaleRatioUI;
    if (engine::Array* soldiers = model->m_pSoldierSelItems.get()) {
        // Positions follow the index in the model's list, so an entry that is skipped leaves a gap
        // and does not shift the buttons after it.
        for (std::size_t i = 0; i < soldiers->count(); ++i) {
            auto* entry = dynamic_cast<SoldierIconVO*>(soldiers->at(i));
            FightSoldierIcon* icon = entry ? FightSoldierIcon::create() : nullptr;
            if (!icon) continue;
            // setData takes over the reference it is handed, so the icon gets a copy and the
            // model's list keeps its own entry.
            icon->setData(entry->copy());
            icon->setScale(r);
            engine::MenuItemSprite* item = wrap(icon, [this](engine::Ref* sender) { soilderClickCallBack(sender); });
            item->setPosition(kUnitStep * static_cast<float>(i) + kUnitFirstX, kButtonY);
            menu->addChild(item);
            // The menu item owns the look of the button, while this list is what
            // updateSoldierValid walks and CanCallFirstUnit takes its first member from.
            m_pSoldierIcons->add(icon);
        }
    }
    if (engine::Array* skills = model->m_pSkillSelItems.get()) {
        // Counts down with the test before the decrement, so the unsigned index is never used
        // below 0 and an empty list ends at once. Buttons are added from the last skill to the
        // first.
        for (std::size_t i = skills->count(); i-- > 0;) {
            auto* entry = dynamic_cast<SkillIconVO*>(skills->at(i));
            FightSkillIcon* icon = entry ? FightSkillIcon::create() : nullptr;
            if (!icon) continue;
            icon->setData(entry->copy());
            engine::MenuItemSprite* item = wrap(icon, [this](engine::Ref* sender) { useSkillHanler(sender); });
            item->setScale(r);
            // Skills run from the right edge to the left: on a window 1024 wide, skill 0 stands at
            // 1024 - 77 = 947 and skill 1 at 817.
            item->setPosition(win.width - kSkillRightEdge - kSkillStep * static_cast<float>(i), kButtonY);
            menu->addChild(item);
            if (i == 0) m_pFirstSkillIcon = icon;
        }
    }
}

void FightUILayer::buildModePlates(engine::MenuItem* pauseItem) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float r = CGameScale::ms_fScaleRatioUI;
    ConfigData* profile = ConfigData::GetInstance();
    // Created for every mode, but only the last branch positions and scales it. Endless mode wins
    // if both mode flags are set.
    TimeLineBar* line = TimeLineBar::create();
    if (GameConfig::IsEndlessMode) {
        if (engine::Sprite* box = engine::Sprite::create("EndlessUI/dianchi", true)) {
            engine::MenuItemSprite* item = wrap(box, [this](engine::Ref* sender) { ChongDianClick(sender); });
            item->setPosition(win.width - kChargeBoxPlace.x, kChargeBoxPlace.y);
            item->setScale(win.height / 768);
            // As a member of the HUD menu the charge box is disabled by SetPause together with the
            // call buttons.
            m_pHudMenu->addChild(item);
            if (NumberSprite* count = NumberSprite::create(tools::formatString("%d", profile->GetSupplyNum_Endless()),
                                                           NUMBER_TYPE_SMALL, false)) {
                count->setPosition(kChargeCountPlace);
                // A child of the box, so it moves and scales with it; ChongDianClick rewrites it
                // after a charge.
                box->addChild(count);
                m_pSupplyCount = count;
            }
        }
        if (engine::Sprite* scores = engine::Sprite::create("FightSceneIcons/Cents", true)) {
            scores->setPosition(win.width / 2, win.height - kPlateDrop);
            addChild(scores, 0, kScorePlateTag);
            if (NumberSprite* number = NumberSprite::create(
                    tools::formatString("%u", static_cast<unsigned>(profile->getEndlessScore())), NUMBER_TYPE_NORMAL, false)) {
                number->setPosition(kScoreNumberPlace);
                scores->addChild(number, 0, kNumberTag);
            }
        }
        if (line) addChild(line);
    } else if (GameConfig::IsAttackMode) {
        if (engine::Sprite* times = engine::Sprite::create("FightSceneIcons/Times", true)) {
            times->setPosition(win.width / 2, win.height - kPlateDrop);
            addChild(times, 0, kCountdownPlateTag);
            // One label holds both colons; its inner spaces set them between the three figures.
            if (engine::Label* colons = engine::Label::create(":        :", "Arial", 30)) {
                colons->setPosition(kCountdownColonsPlace);
                times->addChild(colons);
            }
            for (int i = 0; i < 3; ++i) {
                if (NumberSprite* number = NumberSprite::create("00", NUMBER_TYPE_NORMAL, false)) {
                    number->setPosition(kCountdownX[i], kCountdownY);
                    // Tags 1 to 3 are what UpdateRemainingTime looks the figures up by, so both
                    // loops must keep the same numbering.
                    times->addChild(number, 0, i + 1);
                }
            }
        }
        if (line) addChild(line);
    } else if (line) {
        line->setAnchorPoint({0, 1});
        line->setScale(r);
        const engine::Sprite* frame = m_pHpFrame.get();
        // The names say which edge of a part is meant: left is the pause button's left edge and
        // right the frame's right end, so the gap runs from right to left. Without a pause button
        // it reaches to the window's edge.
        const float left = pauseItem ? pauseItem->getPositionX() - pauseItem->getContentSize().width * pauseItem->getScaleX() / 2 : win.width;
        const float right = frame ? frame->getPositionX() + frame->getContentSize().width * frame->getScaleX() : 0;
        const float width = line->getContentSize().width * line->getScale();
        // Centred in the gap between the health bar and the pause button.
        line->setPosition(right + (left - right - width) / 2, win.height - kTimeLineDrop);
        addChild(line);
    }
    m_pTimeLine = line;
}

// ---- Read-outs ---------------------------------------------------------------------------------

std::string FightUILayer::PercentText(float blood, float total) {
    // Worked in doubles so that 29 of 100 reads 29, not 28.999.
    const double ratio = total > 0 ? std::max(0.0, static_cast<double>(blood) / total) : 0.0;
    // The tiny addition lifts products that land just under a whole number before the cast cuts
    // the fraction; it is too small to turn 28.9 into 29.
    const int p = static_cast<int>(ratio * 100 + 1e-9);
    return tools::formatString(p > 9 ? "%.2d" : "%.1d", p);
}

void FightUILayer::selfBeHurtHandler(engine::Ref* object) {
    const auto* event = dynamic_cast<const MainPlayerHurtEvent*>(object);
    if (!event) return;
    // The same floor at 0 as in PercentText; a negative ratio would mirror the fill.
    const float ratio = event->m_fTotalBlood > 0 ? std::max(0.0f, event->m_fBlood / event->m_fTotalBlood) : 0;
    if (engine::Sprite* fill = m_pHpFill.get(); fill && fill->getContentSize().width > 0)
        fill->setScaleX(m_fHpFillWidth / fill->getContentSize().width * ratio);
    const std::string text = PercentText(event->m_fBlood, event->m_fTotalBlood);
    if (engine::Sprite* percent = m_pHpPercent.get())
        if (auto* number = dynamic_cast<NumberSprite*>(percent->getChildByTag(kNumberTag))) number->ChangeNumberString(text);
    // Tests the printed number and not the raw ratio, so the warning agrees with what the player
    // reads. The event's m_bDropped must be set as well, so low health alone does not raise it.
    if (std::stoi(text) <= kLowHealthPercent && event->m_bDropped) bloodWarning();
}

void FightUILayer::bloodWarning() {
    // One warning at a time: further hits during the fade are ignored, and the field is cleared
    // when the fade ends, so a later hit can warn again.
    if (m_pHpWarning) return;
    engine::Sprite* warning = engine::Sprite::create("FightSceneIcons/bossComing", true);
    if (!warning) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    warning->setAnchorPoint({0, 0});
    // Stretched separately in each direction to cover the window from its origin: a picture 512
    // wide on a window 1024 wide gets scale 2.
    warning->setScaleX(win.width / warning->getContentSize().width);
    warning->setScaleY(win.height / warning->getContentSize().height);
    addChild(warning);
    // A z-order as large as the window's height lifts the warning over the menu and plates, which
    // were added at 0.
    reorderChild(warning, static_cast<int>(win.height));
    m_pHpWarning = warning;
    auto faded = [this] {
        if (engine::Sprite* shown = m_pHpWarning.get()) shown->removeFromParentAndCleanup(true);
        m_pHpWarning = nullptr;
    };
    warning->runAction(
        engine::Sequence::create(engine::FadeOut::create(kWarningFade), engine::CallFunc::create(faded, this)));
}

std::string FightUILayer::BossText(std::string_view raw) {
    // The event keeps 199 bytes: a character cut there is dropped whole.
    std::string_view text = raw;
    while (!text.empty() && !engine::utf8::isValid(text)) text.remove_suffix(engine::utf8::lastCharacterBytes(text));
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash followed by the letter n, two characters in the data, becomes a real line
        // break, and the extra increment skips the n. A backslash that ends the text or stands
        // before another character is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void FightUILayer::bossNotifyHandler(engine::Ref* object) {
    const auto* event = dynamic_cast<const BossNotifyEvent*>(object);
    if (!event) return;
    // A second notice replaces the first; each strip's fade removes only itself.
    if (engine::Sprite* old = m_pBossNotice.get()) old->removeFromParentAndCleanup(true);
    m_pBossNotice = nullptr;
    engine::Sprite* strip = engine::Sprite::create("SoldierSkillSelect/Levelmask", true);
    if (!strip) return;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    // Three quarters of the way up: 384 + 192 = 576 on a window 768 high.
    strip->setPosition(win.width / 2, win.height / 2 + win.height / 4);
    strip->setScaleX(win.width / strip->getContentSize().width);
    addChild(strip);
    m_pBossNotice = strip;
    engine::Label* label = engine::Label::create(BossText(event->bossName), GameConfig::GAME_FONT,
                                                 kBossFontSize * CGameScale::ms_fRootNodeScale);
    if (!label) return;
    label->setColor({255, 255, 0});
    label->setPosition(strip->getContentSize().width / 2, strip->getContentSize().height / 2);
    strip->addChild(label);
    // Weak, so the callback does not keep a replaced strip alive; it finds null and returns.
    const engine::WeakRef<engine::Sprite> mine(strip);
    // Only the label fades. The strip stays fully visible for 5 + 1 = 6 seconds and is then
    // removed together with its text.
    label->runAction(engine::Sequence::create(engine::DelayTime::create(kBossShow), engine::FadeOut::create(kBossFade),
                                              engine::CallFunc::create(
                                                  [this, mine] {
                                                      engine::Sprite* own = mine.get();
                                                      if (!own) return;
                                                      // By now the field may name a newer notice, which
                                                      // must not be forgotten.
                                                      if (m_pBossNotice.get() == own) m_pBossNotice = nullptr;
                                                      own->removeAllChildrenWithCleanup(true);
                                                      own->removeFromParentAndCleanup(true);
                                                  },
                                                  this)));
}

// The event's figures are not used: the points are read from the model, so whoever posts has to
// update the model first, as ChongDianClick does.
void FightUILayer::fightPointUpdateHandler(engine::Ref*) { updateSoldierValid(); }

void FightUILayer::updateSoldierValid() {
    if (!m_pSoldierIcons) return;
    const int points = GameModel::GetInstance()->m_iFightPoint;
    for (const engine::RefPtr<engine::Ref>& member : m_pSoldierIcons->snapshot()) {
        // The static cast relies on buildCallButtons adding nothing but FightSoldierIcon objects
        // to this list.
        auto* icon = static_cast<FightSoldierIcon*>(member.get());
        // The same limit as pointsPayFor, so a button is not greyed for its cost when a press
        // would be paid: 30 points cover a cost of 30.
        if (points < icon->getIconVO()->callCost) {
            icon->setValid(false);
        } else {
            engine::Log::info("points %d", points);
            icon->setValid(true);
        }
    }
}

// The event only says that the score changed; the total is read from the profile again. In modes
// without a score plate nothing happens.
void FightUILayer::AddScore(engine::Ref*) {
    if (engine::Node* scores = plate(kScorePlateTag))
        if (auto* number = dynamic_cast<NumberSprite*>(scores->getChildByTag(kNumberTag)))
            number->ChangeNumberString(
                tools::formatString("%u", static_cast<unsigned>(ConfigData::GetInstance()->getEndlessScore())));
}

// Splits seconds into the three countdown figures: 125.5 gives 125 whole seconds, so 2 minutes and
// 5 seconds, and 125500 - 125000 = 500 milliseconds.
FightUILayer::Countdown FightUILayer::SplitRemainingTime(float seconds) {
    Countdown c;
    // Time run out shows zeros, never negative figures.
    seconds = std::max(seconds, 0.0f);
    const int whole = static_cast<int>(seconds);
    c.minutes = whole / 60;
    c.seconds = whole % 60;
    c.ms = static_cast<int>(static_cast<double>(seconds) * 1000) - (c.minutes * 60 + c.seconds) * 1000;
    // Within the last second the milliseconds are forced to 0, so 0.75 seconds left already shows
    // as all zeros.
    if (c.ms < 0 || (c.minutes == 0 && c.seconds == 0)) c.ms = 0;
    return c;
}

void FightUILayer::UpdateRemainingTime(engine::Ref*) {
    engine::Node* times = plate(kCountdownPlateTag);
    if (!times) return;
    const Countdown c = SplitRemainingTime(GameModel::GetInstance()->m_fRemainTime);
    const int figures[] = {c.minutes, c.seconds, c.ms};
    for (int i = 0; i < 3; ++i)
        if (auto* number = dynamic_cast<NumberSprite*>(times->getChildByTag(i + 1)))
            number->ChangeNumberString(tools::formatString("%.2d", figures[i]));
}

void FightUILayer::gameWin(engine::Ref*) {
    if (TimeLineBar* line = m_pTimeLine.get()) line->gameWin();
}

// ---- Buttons -----------------------------------------------------------------------------------

void FightUILayer::soilderClickCallBack(engine::Ref* item) {
    // Presses after the battle's end are dropped before anything is spent.
    if (CBaseEntity::m_bGameOver) return;
    FightSoldierIcon* icon = iconOf<FightSoldierIcon>(item);
    if (!icon) return;
    GameModel* model = GameModel::GetInstance();
    const SoldierIconVO* entry = icon->getIconVO();
    if (!pointsPayFor(*icon)) {
        engine::Log::info("战争点数不够");
        return;
    }
    // A hero is judged by being on the field and a unit by its cooldown, since use() leaves a
    // hero's m_bReady set.
    if (icon->isHero() ? heroOnField(*icon) : !icon->m_bReady) return;
    // Told only once every check has passed, so a refused press does not count as practice.
    CSingleton<CTeachingMgr>::instance()->OnNotifyPlayerPracticeSoldier();
    const int unitId = entry->id;
    // Points and cooldown come before the post, so observers of the event find the cost paid and,
    // for a unit, the button no longer ready.
    model->useFightPoint(entry->callCost);
    icon->use();
    FightSceneEvent* event = FightSceneEvent::create();
    event->eventName = FightSceneEvent::SOLDIER_SELECT;
    event->unitId = unitId;
    engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::SOLDIER_SELECT, event);
}

void FightUILayer::useSkillHanler(engine::Ref* item) {
    if (CBaseEntity::m_bGameOver) return;
    FightSkillIcon* icon = iconOf<FightSkillIcon>(item);
    if (!icon) return;
    // A skill costs no battle points; the cooldown is its only limit.
    if (!icon->m_bReady) {
        engine::Log::info("当前技能cd未走完");
        return;
    }
    CSingleton<CTeachingMgr>::instance()->OnNotifyPlayerPracticeSkill();
    // Clears m_bReady before the event goes out, so a second press is refused until the new
    // cooldown ends.
    icon->use();
    FightSceneEvent* event = FightSceneEvent::create();
    event->eventName = FightSceneEvent::USE_SKILL;
    event->skillId = icon->getIconVO()->id;
    engine::NotificationCenter::getInstance().postNotification(FightSceneEvent::USE_SKILL, event);
}

// Asks about the first unit icon created. True needs enough points and, for a hero, that he is off
// the field; the cooldown plays no part. An empty or dropped list gives false.
bool FightUILayer::CanCallFirstUnit() const {
    const engine::Array* icons = m_pSoldierIcons.get();
    const auto* icon = icons && icons->count() > 0 ? dynamic_cast<const FightSoldierIcon*>(icons->at(0)) : nullptr;
    return icon && pointsPayFor(*icon) && !heroOnField(*icon);
}

void FightUILayer::ChongDianClick(engine::Ref*) {
    ConfigData* profile = ConfigData::GetInstance();
    GameModel* model = GameModel::GetInstance();
    const int boxes = profile->GetSupplyNum_Endless();
    // A box is spent only where it has an effect: with full points, no boxes or outside endless
    // mode the press changes nothing.
    if (boxes <= 0 || !GameConfig::IsEndlessMode || model->m_iFightPoint >= model->m_iMaxFightPoint) return;
    // Set before the post because updateSoldierValid reads the points from the model and not from
    // the event.
    model->m_iFightPoint = model->m_iMaxFightPoint;
    FightPointIncreaseEvent* event = FightPointIncreaseEvent::create();
    event->curPoint = model->m_iMaxFightPoint;
    event->maxPoint = model->m_iMaxFightPoint;
    engine::NotificationCenter::getInstance().postNotification(FightPointIncreaseEvent::UPDATE_POINT, event);
    // boxes was read before the deduction, hence the - 1: from 3 boxes the plate shows 2, matching
    // the stock after the next line.
    if (NumberSprite* count = m_pSupplyCount.get()) count->ChangeNumberString(tools::formatString("%d", boxes - 1));
    profile->AddSupplyNum_EndLess(-1);
    // Writes the reduced stock at once, so the spent box is part of the saved profile.
    profile->SaveConfig();
}

void FightUILayer::SetPause(bool pause) {
    // Switches the whole HUD menu, which holds the unit, skill, pause and charge buttons together.
    if (MyMenu* menu = m_pHudMenu.get()) menu->setEnabled(!pause);
}

void FightUILayer::onPauseFightUILayer(engine::Ref* object) {
    const auto* event = dynamic_cast<const FightSceneEvent*>(object);
    // Pauses only for an event that carries a non-zero integer; a 0, another payload or another
    // type of event enables the menu again.
    SetPause(event && intValue(event->object) != 0);
}

// Deals each enemy character damage equal to its own blood, from the last in the list to the
// first. Members that are not CBaseCharacter are passed over.
void FightUILayer::onKillAllClick() {
    engine::Log::info("killall");
    if (!CBaseEntity::m_pEnemies) return;
    // Walks a snapshot, so enemies that leave the live list while being hurt do not upset the
    // loop.
    const auto enemies = CBaseEntity::m_pEnemies->snapshot();
    for (auto it = enemies.rbegin(); it != enemies.rend(); ++it)
        if (auto* enemy = dynamic_cast<CBaseCharacter*>(it->get())) enemy->beHurt(enemy->GetBlood());
}

// Null when the menu is gone or the pause picture could not be created, so callers have to check.
engine::MenuItemSprite* FightUILayer::getPauseItem() const {
    MyMenu* menu = m_pHudMenu.get();
    return menu ? dynamic_cast<engine::MenuItemSprite*>(menu->getChildByTag(kPauseItemTag)) : nullptr;
}
