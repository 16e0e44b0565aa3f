/*
 * Builds a unit or hero button whose state shows through which layers are visible. setData first
 * attaches picture, coin and cost, renders them to one texture and then stacks the layers made
 * from it. For a unit, use() hides the bright card and starts the sweep, and onCdComplete brings
 * the card back. setValid decides the grey-out and plays the ready effect once per readiness, so
 * m_bReady and m_bReadyShown together control that effect.
 */
#include "view/ui/FightSoldierIcon.h"

#include "app/CSound.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/RenderTexture.h"
#include "engine/Renderer.h"
#include "engine/TextureCache.h"
#include "model/GameModel.h"
#include "tools/FormatString.h"
#include "view/widget/NumberSprite.h"
#include "vo/ConfigData.h"

namespace {
const char* const kSlot = "SoldierSkillSelect/HeroNull";
const char* const kCoin = "SoldierSkillSelect/callcoin";
const char* const kReadyAnim = "e032_cd";
constexpr float kPictureRaise = 20;
constexpr float kCostY = 15;
constexpr float kCostShift = 10;
const engine::Vec2 kEffectPlace{70, 45};
constexpr float kEffectScale = 1.5f;
constexpr uint8_t kDimOpacity = 127;
constexpr int kFirstCommonVoice = 2000013;
constexpr uint32_t kCommonVoices = 5;

engine::Sprite* dimmed(engine::Texture2D* texture) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    if (!sprite) return nullptr;
    sprite->setOpacity(kDimOpacity);
    sprite->setColor({0, 0, 0});
    return sprite;
}
}  // namespace

FightSoldierIcon* FightSoldierIcon::create() { return engine::createAutoreleased<FightSoldierIcon>(); }

std::string FightSoldierIcon::CardFileName(int unitId) { return tools::formatString("soldier_%d.png", unitId); }

int FightSoldierIcon::CallVoice(int unitId, uint32_t draw) {
    switch (unitId) {
    case 9002: return 2000020;
    case 9003: return 9003;
    case 9004: return 2000018;
    case 9005: return 2000019;
    case 1000:
    case 1004: return 0;
    // The remainder picks one of five consecutive ids: a draw of 7 gives 7 % 5 = 2, so voice
    // 2000015.
    default: return kFirstCommonVoice + static_cast<int>(draw % kCommonVoices);
    }
}

bool FightSoldierIcon::isHero() const {
    return m_pIconVO && ConfigData::GetIDType(m_pIconVO->id) == ConfigData::ID_HERO;
}

void FightSoldierIcon::setData(SoldierIconVO* entry) {
    // The entry is read below without a check, so it must not be null.
    m_pIconVO = engine::RefPtr<SoldierIconVO>::adopt(entry);
    m_bReady = true;
    if (!initWithFile(kSlot, true)) return;
    setAnchorPoint({0, 0});
    const engine::Size slot = getContentSize();
    float pictureHeight = 0;
    if (engine::Sprite* picture = engine::Sprite::create(entry->iconName, true)) {
        pictureHeight = picture->getContentSize().height;
        picture->setAnchorPoint({0, 0});
        picture->setPosition((slot.width - picture->getContentSize().width) / 2, kPictureRaise);
        addChild(picture);
    }
    if (engine::Sprite* coin = engine::Sprite::create(kCoin, true)) {
        coin->setPosition(slot.width / 3, kCostY);
        addChild(coin);
    }
    if (NumberSprite* cost = NumberSprite::create(tools::formatString("%d", entry->callCost), NUMBER_TYPE_SMALL, false)) {
        cost->setPosition(slot.width / 2 + kCostShift, kCostY);
        addChild(cost);
    }

    // Must come after the picture, coin and cost and before the layers: whatever is a child at
    // this moment ends up in the card.
    engine::Texture2D* card = renderCard(pictureHeight);
    if (!card) return;
    const engine::Size size(static_cast<float>(card->pixelsWide()), static_cast<float>(card->pixelsHigh()));
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (engine::Sprite* veil = dimmed(card)) {
        veil->setPosition(centre);
        addChild(veil);
        m_pVeil = veil;
    }
    if (engine::Sprite* copy = engine::Sprite::createWithTexture(card)) {
        if (engine::ProgressTimer* timer = makeCooldown(copy)) {
            timer->setPosition(centre);
            addChild(timer);
            m_pCooldown = timer;
        }
    }
    // Lies over the sweep and covers it while visible, which is why use() has to switch it off.
    if (engine::Sprite* bright = engine::Sprite::createWithTexture(card)) {
        bright->setPosition(centre);
        addChild(bright);
        m_pCard = bright;
    }
    // Added last so that it darkens everything below it, the bright card included.
    if (engine::Sprite* grey = dimmed(card)) {
        grey->setPosition(centre);
        addChild(grey);
        m_pGreyOut = grey;
    }
}

engine::Texture2D* FightSoldierIcon::renderCard(float pictureHeight) {
    const engine::Size slot = getContentSize();
    // A picture 150 tall on a slot 140 tall gives 150 + 20 - 140 = 30 extra, so the card is 170
    // high and the picture's top is not cut off.
    const int extra = static_cast<int>(pictureHeight + kPictureRaise - slot.height);
    const int width = static_cast<int>(slot.width);
    const int height = static_cast<int>(slot.height) + extra;
    engine::RenderTexture* target = engine::RenderTexture::create(width, height, engine::PixelFormat::RGBA8888);
    if (!target) return nullptr;
    target->setPosition(slot.width / 2, static_cast<float>(height) / 2);
    target->begin();
    target->drawNode(this);
    target->end();
    const std::string name = CardFileName(m_pIconVO->id);
    // Only a renderer that draws has a picture worth a file.
    const engine::Renderer* renderer = engine::Director::getInstance()->getRenderer();
    // A failed write is only logged, as the texture below is made from the image in memory.
    if (renderer && renderer->drawsPixels() && !target->saveToFile(name))
        engine::Log::warn("FightSoldierIcon: %s not written", name.c_str());
    engine::Image* image = target->newImage();
    if (!image) return nullptr;
    // Replaces the last battle's card under the same key.
    return engine::TextureCache::getInstance().addImage(image, name);
}

void FightSoldierIcon::use() {
    // The draw is taken for every call, even where the unit's voice is fixed or absent.
    const int voice = CallVoice(m_pIconVO->id, engine::Random::stream("voices").nextU32());
    if (voice != 0) CSound::GetInstance()->PlaySound(voice);
    // Lets setValid play the effect again at the next readiness.
    m_bReadyShown = false;
    if (isHero()) {
        // No cooldown: the live-hero rule keeps a hero from a second call.
        m_bReady = true;
        return;
    }
    m_bReady = false;
    if (engine::ProgressTimer* timer = m_pCooldown.get()) timer->setVisible(true);
    if (engine::Sprite* card = m_pCard.get()) card->setVisible(false);
    sweep(static_cast<float>(m_pIconVO->callCooldown), 100, [this] { onCdComplete(); });
}

// Plays no effect itself: that waits for the next setValid(true), which finds m_bReady set and
// m_bReadyShown still false.
void FightSoldierIcon::onCdComplete() {
    m_bReady = true;
    if (engine::ProgressTimer* timer = m_pCooldown.get()) timer->setVisible(false);
    if (engine::Sprite* card = m_pCard.get()) card->setVisible(true);
}

void FightSoldierIcon::setValid(bool affordable) {
    engine::Log::info("FightSoldierIcon::setValid ");
    const bool heroOnField = isHero() && GameModel::GetInstance()->heroIsAlive(m_pIconVO->id);
    // A hero on the field is greyed even when the points suffice.
    if (engine::Sprite* grey = m_pGreyOut.get()) grey->setVisible(heroOnField || !affordable);
    if (!affordable) {
        // Losing the points counts as losing readiness for the effect, so it plays again once they
        // suffice.
        m_bReadyShown = false;
        return;
    }
    if (m_bReady && !m_bReadyShown) {
        CDcompleteEffect();
        m_bReadyShown = true;
    }
}

void FightSoldierIcon::CDcompleteEffect() {
    // The effect hangs on the bright card; without a card playReadyEffect returns with nothing
    // shown.
    playReadyEffect(kReadyAnim, m_pCard.get(), kEffectPlace, kEffectScale, kEffectLifetime);
}
