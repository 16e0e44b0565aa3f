/*
 * Draws an offered card from its entry. setData stores the entry and calls updateView, which
 * discards the old children and builds the card again: the touchable frame first, then the
 * portrait, the call cost and the role badge as children of that frame. addCallCost needs no card,
 * so SoldierUseIcon draws the same coin and digits on a filled slot's portrait.
 */
#include "view/ui/SoldierIcon.h"

#include "engine/Texture2D.h"
#include "engine/TextureCache.h"
#include "view/map/CLowTexture.h"
#include "view/ui/SoldierIconContainer.h"
#include "view/widget/NumberSprite.h"
#include "vo/ConfigData.h"

#include <string>

namespace {

const engine::Vec2 kPortraitAt{60, 80};
constexpr float kCostY = 15;

// The role badge of a hero or soldier card; null for an unknown role.
const char* roleBadge(int roleType, bool hero) {
    switch (roleType) {
    case 1: return hero ? "SoldierSkillSelect/typeatkHero" : "SoldierSkillSelect/typeatkSoldier";
    case 2: return hero ? "SoldierSkillSelect/defHero" : "SoldierSkillSelect/defSoldier";
    case 3: return hero ? "SoldierSkillSelect/cureHero" : "SoldierSkillSelect/cureSoldier";
    default: return nullptr;
    }
}

}  // namespace

SoldierIcon* SoldierIcon::create() { return engine::createAutoreleased<SoldierIcon>(); }

// On a picture 120 wide the coin lands at x 40 and the digits at x 70. A missing coin picture
// still leaves the digits.
void SoldierIcon::addCallCost(engine::Node* parent, float width, float y, int cost) {
    if (auto* coin = engine::Sprite::create("SoldierSkillSelect/callcoin", true)) {
        coin->setPosition({width / 3, y});
        parent->addChild(coin);
    }
    auto* digits = NumberSprite::create(std::to_string(cost), NUMBER_TYPE_SMALL, false);
    digits->setPosition({width / 2 + 10, y});
    parent->addChild(digits);
}

void SoldierIcon::setData(SoldierIconVO* data) {
    m_pData = data;
    updateView();
}

// Starts from an empty card, so repeated calls do not stack pictures; a null entry leaves it
// blank.
void SoldierIcon::updateView() {
    removeAllChildren();
    SoldierIconVO* data = m_pData.get();
    if (!data) return;
    const CLowTexture lowTextures;
    const bool hero = ConfigData::GetIDType(data->id) == ConfigData::ID_HERO;
    engine::Texture2D* frame = engine::TextureCache::getInstance().addImage(
        hero ? "SoldierSkillSelect/HeroNull" : "SoldierSkillSelect/soldiernull", true);
    SoldierIconContainer* container = SoldierIconContainer::create(frame, data);
    // Without the frame there is no parent for the other pictures, so the card stays empty.
    if (!container) return;
    addChild(container);
    const engine::Size size = container->getContentSize();
    if (auto* portrait = engine::Sprite::create(data->iconName, true)) {
        portrait->setPosition(kPortraitAt);
        container->addChild(portrait);
    }
    addCallCost(container, size.width, kCostY, data->callCost);
    if (const char* badge = roleBadge(data->roleType, hero)) {
        if (auto* sprite = engine::Sprite::create(badge, true)) {
            sprite->setPosition({0, size.height});
            container->addChild(sprite);
        }
    }
}
