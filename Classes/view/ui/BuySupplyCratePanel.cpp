/*
 * Sells packs of one item for gold, from the arrival of the price list to the server's answer.
 * ShowSupplyPanel stores the kind and starts the load, whose notification makes onExchangeLoad
 * build the rows; a tapped row goes through onBuy to a confirm or gold-too-low child panel. The
 * BUY_SUPPLY_OK notification then makes onConfirmOKClick send the request. m_bPending, m_iBujiNum
 * and m_iPrice describe the one open purchase until TakeConfirmedPack or onGoldChangeFailed ends
 * it. The observers capture the raw panel pointer, so dropHandlers must run before the panel dies.
 */
#include "view/ui/BuySupplyCratePanel.h"

#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "model/GameModel.h"
#include "net/MsgReqRes.h"
#include "tools/FormatString.h"
#include "view/ui/LoadingLayer.h"
#include "view/ui/StoreIndex.h"
#include "view/ui/TwoButtonPanel.h"
#include "view/ui/UiParts.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "view/widget/StrokeLabel.h"
#include "vo/ConfigData.h"
#include "vo/ExchangeVO.h"

#include <cmath>

namespace {
// The offers' rows, whatever the height of the separator picture each is drawn on.
constexpr float kRowSpacing = 80;
// What the sale tag takes of a row's right end.
constexpr float kTagRoom = 90;
// An offer stands on its separator line, level with its sale tag.
constexpr float kTextRaise = 20;

// A kind other than BUJI_CHARGING_BOX counts as the supply crate, here and in goldKind. This value
// picks the price entry; goldKind's goes out with the request and is compared again in
// TakeConfirmedPack.
ExchangeType listKind(BujiXiangType kind) { return kind == BUJI_CHARGING_BOX ? EXCHANGE_CHARGING_BOX : EXCHANGE_SUPPLY_CRATE; }
ChangeGoldType goldKind(BujiXiangType kind) { return kind == BUJI_CHARGING_BOX ? BUY_CHARGING_BOX : BUY_SUPPLY_CRATE; }
}  // namespace

BuySupplyCratePanel* BuySupplyCratePanel::create() {
    return engine::createAutoreleased<BuySupplyCratePanel>();
}

BuySupplyCratePanel::~BuySupplyCratePanel() { dropHandlers(); }

bool BuySupplyCratePanel::init() {
    if (!engine::Layer::init()) return false;
    // Registered at creation, so the observer is in place before ShowSupplyPanel can start the
    // load that posts this notification.
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](engine::Ref*) { onExchangeLoad(); }, GameConfig::EXCHANGE_XML_ON_LOAD);
    return true;
}

// Runs from the close button, onExit and the destructor, so it must bear repetition: m_bRegistered
// keeps unregisterPanel from running twice for one registration.
void BuySupplyCratePanel::dropHandlers() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    if (m_bRegistered) uiparts::unregisterPanel(this);
    m_bRegistered = false;
}

void BuySupplyCratePanel::onExit() {
    dropHandlers();
    engine::Layer::onExit();
}

// The kind is stored before the load starts because onExchangeLoad and UnitPrice read it. The
// overlay is held weakly, which IsAbandoned relies on.
void BuySupplyCratePanel::ShowSupplyPanel(BujiXiangType kind) {
    m_eKind = kind;
    LoadingLayer* overlay = LoadingLayer::create();
    addChild(overlay, 10);
    m_pOverlay = overlay;
    overlay->startLoadFile(tools::formatString("%s%s", GameConfig::URL_HEAD().c_str(), GameConfig::EXCHANGE_XML_FILE_URL),
                           GameConfig::EXCHANGE_XML_ON_LOAD);
}

int BuySupplyCratePanel::UnitPrice() const { return GameModel::GetInstance()->getExchangeNum(static_cast<ExchangeType>(listKind(m_eKind)), 0); }

void BuySupplyCratePanel::onExchangeLoad() {
    if (m_bBuilt) return;
    const engine::Size w = uiparts::window();
    uiparts::registerPanel(this);
    m_bRegistered = true;
    uiparts::shade(this);
    engine::Sprite* box = uiparts::picture("LevelRushUI/BoxBg", this, {w.width / 2, w.height / 2});
    m_pBox = box;
    const bool charging = m_eKind == BUJI_CHARGING_BOX;
    if (box) {
        const engine::Size size = box->getContentSize();
        // A child of the panel, not of the box, so ccTouchEnded can test it in panel coordinates.
        m_pClose = uiparts::picture("CommonUI/closenew", this,
                                    {box->getPositionX() + size.width / 2 - 15, box->getPositionY() + size.height / 2 - 15});
        if (StrokeLabel* about = uiparts::label(charging ? "充电箱能随时补满行动力" : "补给箱能为当前关卡增加100行动力", 30,
                                                {255, 255, 255}, {0, 0})) {
            about->setPosition({35, 15});
            box->addChild(about);
        }
    }
    const int unit = UnitPrice();
    const ExchangeVO* first = storeindex::firstOfType(listKind(m_eKind));
    const bool discount = first && first->isDisCount();
    const float middleY = w.height / 2 - 20;
    // Top to bottom in the order of kPacks: a window 768 high gives 444, 364 and 284.
    const float ys[3] = {middleY + kRowSpacing, middleY, middleY - kRowSpacing};
    for (int row = 0; row < 3; ++row) {
        engine::Sprite* line = uiparts::picture("LevelRushUI/FrameLine", this, {w.width / 2 + 10, ys[row]});
        m_pRows[static_cast<std::size_t>(row)] = line;
        if (!line) continue;
        const engine::Size size = line->getContentSize();
        if (discount) uiparts::picture("LevelRushUI/Discount", line, {size.width - 45, size.height / 2 + 20});
        const int count = kPacks[row];
        if (StrokeLabel* text = uiparts::label(
                tools::formatString(charging ? "花费%d金条购买%d个充电箱" : "花费%d金条购买%d个物资补给", unit * count, count), 30,
                {255, 255, 255}, {0.5f, 0.5f})) {
            text->setPosition({(size.width - kTagRoom) / 2, size.height / 2 + kTextRaise});
            line->addChild(text);
        }
    }
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](engine::Ref*) { onConfirmOKClick(); }, GameConfig::BUY_SUPPLY_OK);
    m_bBuilt = true;
}

void BuySupplyCratePanel::ccTouchEnded(engine::Touch* touch) {
    const engine::Vec2 p = convertTouchToNodeSpace(touch);
    // Closing takes the panel off its parent, which may drop the last reference; this one keeps it
    // alive until the method returns.
    engine::RefPtr<BuySupplyCratePanel> keep(this);
    if (uiparts::hitCentred(m_pClose.get(), p)) {
        CSound::GetInstance()->PlaySound(1000009);
        onCloseBtnClick();
        return;
    }
    // A row's tap band is its whole row, from the separator line up to the next one.
    const auto inRow = [](const engine::Sprite* line, engine::Vec2 at) {
        // The band is 80 high around a point 20 above the line, so it runs from 20 below the line
        // to 60 above it.
        return std::abs(at.x - line->getPositionX()) <= line->getContentSize().width / 2 &&
               std::abs(at.y - line->getPositionY() - kTextRaise) <= kRowSpacing / 2;
    };
    if (const engine::Sprite* hit = uiparts::firstHit(m_pRows, p, inRow)) {
        CSound::GetInstance()->PlaySound(1000001);
        for (int row = 0; row < 3; ++row)
            if (m_pRows[static_cast<std::size_t>(row)].get() == hit) onBuy(row);
    }
}

void BuySupplyCratePanel::onBuy(int row) {
    // A purchase waiting for the server keeps its pack: nothing else is bought meanwhile.
    if (m_bPending || m_pConfirm || m_pGoldTooLow) return;
    // Read again at each tap. A price of 0, or -1 for a list without this kind, stops here, so the
    // unsigned cast below gets a positive number. At a unit price of 20 the pack of 5 costs 100,
    // and exactly 100 gold is enough.
    const int unit = UnitPrice();
    if (unit <= 0) {
        engine::Log::warn("BuySupplyCratePanel: no valid price for kind %d (%d)", m_eKind, unit);
        return;
    }
    const int count = kPacks[row];
    m_iBujiNum = count;
    m_iPrice = unit * count;
    if (ConfigData::GetInstance()->getGold() >= static_cast<uint32_t>(m_iPrice)) {
        if (BuySupplyConfirmPanel* confirm = BuySupplyConfirmPanel::create()) {
            confirm->setParams(m_eKind == BUJI_CHARGING_BOX, m_iPrice, count);
            addChild(confirm, 20);
            m_pConfirm = confirm;
        }
    } else if (BuySliverPanel* low = BuySliverPanel::create()) {
        low->setCrateCount(count, m_eKind);
        addChild(low, 20);
        m_pGoldTooLow = low;
    }
}

void BuySupplyCratePanel::onConfirmOKClick() {
    if (BuySupplyConfirmPanel* confirm = m_pConfirm.get()) confirm->closePanel();
    m_pConfirm = nullptr;
    if (m_bPending || m_iBujiNum <= 0 || m_iPrice <= 0) return;
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "花费金条需要连接网络！");
        m_iBujiNum = 0;
        m_iPrice = 0;
        return;
    }
    // Set before the request goes out, so an answer arriving during the call already finds the
    // purchase pending.
    m_bPending = true;
    GoldChangeWatch watch;
    watch.owner = this;
    watch.onFailed = [this] { onGoldChangeFailed(); };
    MsgReqRes::GetInstance()->ReqChangeGold(-m_iPrice, goldKind(m_eKind), 0, m_iBujiNum, std::move(watch));
}

void BuySupplyCratePanel::onGoldChangeFailed() {
    m_bPending = false;
    m_iBujiNum = 0;
    m_iPrice = 0;
}

// Compares the link's kind, amount and gold change with the open purchase: 5 items at 20 need an
// amount of 5 and a change of -100. A mismatch returns 0 and leaves the purchase pending; a match
// clears m_bPending, so a second call returns 0.
int BuySupplyCratePanel::TakeConfirmedPack() {
    MsgReqRes* link = MsgReqRes::GetInstance();
    if (!m_bPending || link->GetGoldType() != goldKind(m_eKind) || link->GetAmount() != m_iBujiNum ||
        link->GetChangeGold() != -m_iPrice)
        return 0;
    m_bPending = false;
    return m_iBujiNum;
}

void BuySupplyCratePanel::onCloseBtnClick() {
    engine::RefPtr<BuySupplyCratePanel> keep(this);
    dropHandlers();
    removeAllChildren();
    removeFromParent();
}
