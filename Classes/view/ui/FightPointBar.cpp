/*
 * Draws the gauge from a ball, a frame over it and a number, then keeps them current from posted
 * point events. Each event reaches upatePoint, which rewrites the number and passes FillRatio's
 * share to setFill, where the ball's texture is cropped. The ball and the number are held by weak
 * references and checked before use, so a missing one is skipped.
 */
#include "view/ui/FightPointBar.h"

#include "app/GameConfig.h"
#include "app/events/FightPointIncreaseEvent.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "tools/FormatString.h"
#include "view/widget/NumberSprite.h"

#include <algorithm>

namespace {
const engine::Vec2 kBallOrigin{3, 27};
constexpr float kNumberRaise = 10;
}  // namespace

FightPointBar* FightPointBar::create() { return engine::createAutoreleased<FightPointBar>(); }

// The observer captures this, so it has to be gone before the object is.
FightPointBar::~FightPointBar() { destory(); }

bool FightPointBar::init() {
    if (!engine::Sprite::init()) return false;
    engine::Sprite* ball = engine::Sprite::create("FightSceneIcons/powerBall", true);
    engine::Sprite* frame = engine::Sprite::create("FightSceneIcons/powerBallBg", true);
    if (!ball || !frame) return false;
    ball->setAnchorPoint({0, 0});
    ball->setPosition(kBallOrigin);
    addChild(ball);
    m_pBall = ball;
    m_fBallWidth = ball->getContentSize().width;
    m_fBallHeight = ball->getContentSize().height;
    frame->setAnchorPoint({0, 0});
    frame->setPosition(0, 0);
    addChild(frame);
    setContentSize(frame->getContentSize());

    engine::NotificationCenter::getInstance().addObserver(
        this,
        [this](engine::Ref* object) {
            if (const auto* event = dynamic_cast<const FightPointIncreaseEvent*>(object))
                upatePoint(event->curPoint, event->maxPoint);
        },
        FightPointIncreaseEvent::UPDATE_POINT);

    // Outside rush mode the gauge starts at 0 and empty; in rush mode it takes over the points the
    // model already holds.
    std::string text = "0";
    setFill(0);
    if (GameConfig::IsRushMode) {
        const GameModel* model = GameModel::GetInstance();
        text = tools::formatString("%d", model->m_iFightPoint);
        if (model->m_iMaxFightPoint >= 1) setFill(FillRatio(model->m_iFightPoint, model->m_iMaxFightPoint));
    }
    NumberSprite* number = NumberSprite::create(text, NUMBER_TYPE_NORMAL, true);
    if (!number) return false;
    number->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2 + kNumberRaise);
    addChild(number);
    m_pPointNumber = number;
    return true;
}

float FightPointBar::FillRatio(int points, int ceiling) {
    if (ceiling < 1) return 0;
    return std::clamp(static_cast<float>(points) / static_cast<float>(ceiling), 0.0f, 1.0f);
}

void FightPointBar::setFill(float ratio) {
    engine::Sprite* ball = m_pBall.get();
    if (!ball) return;
    // Cuts the empty share off the top of the picture: at ratio 0.25 and height 80 the rectangle
    // starts at 60 and is 20 tall. The bottom-left anchor keeps the rest on the ball's floor.
    ball->setTextureRect({0, (1 - ratio) * m_fBallHeight, m_fBallWidth, m_fBallHeight * ratio});
}

void FightPointBar::upatePoint(int points, int ceiling) {
    // The number is not clamped: -5 of 100 prints -5 over an empty ball.
    if (NumberSprite* number = m_pPointNumber.get()) number->ChangeNumberString(tools::formatString("%d", points));
    if (ceiling < 1) return;
    setFill(FillRatio(points, ceiling));
}

void FightPointBar::destory() {
    engine::NotificationCenter::getInstance().removeObserver(this, FightPointIncreaseEvent::UPDATE_POINT);
}
