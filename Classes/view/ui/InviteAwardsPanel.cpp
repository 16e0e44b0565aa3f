/*
 * Shows the invitation count, lets the player name an inviter once and claims reward tiers.
 * Counting and naming are chains of notifications: askTime requests the server time, the handler
 * of its notification signs and sends the real request, and a second notification delivers the
 * result. Tier claims go through ServerRequest instead, each with its own callbacks, so several
 * tiers can be pending side by side. Claimed flags and the inviter flag are copied from the
 * profile at construction and written back by saveFlags. Changes to the count or the claims are
 * drawn by onChangedViewCallBack, which rebuilds the tier buttons.
 */
#include "view/ui/InviteAwardsPanel.h"

#include "app/CGameScale.h"
#include "app/CSound.h"
#include "app/GameConfig.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Touch.h"
#include "net/JsonRead.h"
#include "net/MsgReqRes.h"
#include "net/ServerRequest.h"
#include "net/StringTool.h"
#include "view/ui/UiParts.h"
#include "net/TalkingDataModel.h"
#include "tools/FormatString.h"
#include "view/widget/KRMessageBox.h"
#include "view/widget/ShowTip.h"
#include "vo/ConfigData.h"

#include <utility>

namespace {

constexpr int kButtonSound = 1000001;
constexpr int kEditBoxZ = 999;
// Tags under which updateTownSceneCoinAndGold looks up nodes of the parent scene; they must match
// the tags set there.
constexpr int kTownUiTag = 2, kTownGoldTag = 22, kTownSilverTag = 20;
const char* const kTimeoutKey = "inviteTimeout";
// Index i belongs to tier i + 1, here and in kTierX, kGrants and the per-tier member arrays.
constexpr std::array<const char*, InviteAwardsPanel::kTiers> kTierPictures = {
    "townUI/awards/FirstAwards", "townUI/awards/SecondAwards", "townUI/awards/ThirdAwards",
    "townUI/awards/FourthAwards", "townUI/awards/FifthAwards"};
constexpr std::array<float, InviteAwardsPanel::kTiers> kTierX = {284.5f, 482.5f, 681.5f, 880.5f, 1079.5f};

// A null object or one that is not an Integer counts as 0, which the handlers take as a count of
// zero or as a failed status.
int intOf(engine::Ref* object) {
    auto* value = dynamic_cast<engine::Integer*>(object);
    return value ? value->getValue() : 0;
}

// Falls back to 1 when the ratio is zero or negative, so the panel is not collapsed or mirrored.
float uiScale() { return CGameScale::ms_fScaleRatioUI > 0 ? CGameScale::ms_fScaleRatioUI : 1.0f; }

}  // namespace

// The profile flags are copied before any view exists, since init already draws claimed marks from
// them. The observers capture this, so they have to be removed before the object is gone; the
// destructor does that.
InviteAwardsPanel::InviteAwardsPanel() {
    const ConfigData* profile = ConfigData::GetInstance();
    m_bTierClaimed = {profile->getbLingQuBtnOpen(), profile->getbLingQuBtn1Open(), profile->getbLingQuBtn2Open(),
                      profile->getbLingQuBtn3Open(), profile->getbLingQuBtn4Open()};
    m_bInviterNamed = profile->getbInvitedSomeOne();
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](engine::Ref*) { onRemoveEditBox(); }, "RemoveEditBox");
    centre.addObserver(this, [this](engine::Ref*) { onProtectedEditBox(); }, "ProtectedEditBox");
    centre.addObserver(this, [this](engine::Ref* o) { sendInviteRequest(intOf(o)); }, "timeUpdate");
    centre.addObserver(this, [this](engine::Ref* o) { sendInviteRes(intOf(o)); }, "InvitedRes");
    centre.addObserver(this, [this](engine::Ref*) { onChangedViewCallBack(); }, "onChangedViewCallBack");
    centre.addObserver(this, [this](engine::Ref* o) { onTimeUpdate(intOf(o)); }, "CheckRate");
    centre.addObserver(this, [this](engine::Ref* o) { checkRateRes(intOf(o)); }, "CheckRateRes");
    centre.addObserver(this, [this](engine::Ref* o) { initInvitedSomeOne(intOf(o)); }, "SomeOneInvited");
}

InviteAwardsPanel::~InviteAwardsPanel() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    saveFlags();
}

// Flag i of the array goes to the matching profile setter, in the same order the constructor read
// them. SaveConfig then stores the whole profile, including anything grantTier has just added.
void InviteAwardsPanel::saveFlags() {
    ConfigData* profile = ConfigData::GetInstance();
    profile->setbLingQuBtnOpen(m_bTierClaimed[0]);
    profile->setbLingQuBtn1Open(m_bTierClaimed[1]);
    profile->setbLingQuBtn2Open(m_bTierClaimed[2]);
    profile->setbLingQuBtn3Open(m_bTierClaimed[3]);
    profile->setbLingQuBtn4Open(m_bTierClaimed[4]);
    profile->setbInvitedSomeOne(m_bInviterNamed);
    profile->SaveConfig();
}

// Measures the offset from the design centre (683, 384), scales it and flips y. With the
// background at (683, 384) and a ratio of 1, design point (1156, 71) becomes (1156, 697); with a
// ratio of 0.5 it becomes (919.5, 540.5).
engine::Vec2 InviteAwardsPanel::designPoint(float x, float y) const {
    const float r = uiScale();
    return {m_bgPos.x + (x - m_iDesignCenterX) * r, m_bgPos.y + (m_iDesignCenterY - y) * r};
}

bool InviteAwardsPanel::init() {
    if (!engine::Layer::init()) return false;
    // The matching removeDelegate is in onExit.
    engine::Director::getInstance()->getTouchDispatcher().addTargetedDelegate(this, 0, true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const float r = uiScale();
    engine::Sprite* mask = engine::Sprite::create("alphaBg.png");
    if (mask) {
        mask->setPosition(win.width / 2, win.height / 2);
        const engine::Size size = mask->getContentSize();
        // The picture is stretched to fill the window; the test avoids dividing by a zero size.
        if (size.width > 0 && size.height > 0) {
            mask->setScaleX(win.width / size.width);
            mask->setScaleY(win.height / size.height);
        }
        addChild(mask);
    }
    engine::Sprite* bg = engine::Sprite::create("townUI/awards/AwardsBg", true);
    // An empty sprite stands in for a missing background, so the position and scale code below
    // still has an object to work on.
    if (!bg) bg = engine::Sprite::create();
    bg->setPosition(win.width / 2, win.height / 2);
    bg->setScale(r);
    addChild(bg);
    m_pBg = bg;
    m_bgSize = bg->getContentSize();
    // designPoint works from this position, so it has to be stored before any control is placed.
    m_bgPos = bg->getPosition();

    if (JButton* close = JButton::create("CommonUI/closenew", "CommonUI/closecur")) {
        close->setScale(r);
        close->setPosition(designPoint(1156, 71));
        addChild(close, 1);
        m_pCloseBtn = close;
    }
    onProtectedEditBox();
    if (JButton* submit = JButton::create("LoginUI/SureBtn", "LoginUI/SureBtnCur")) {
        submit->setScale(r);
        submit->setPosition(designPoint(825.5f, 205));
        addChild(submit, 1);
        m_pSubmitBtn = submit;
    }
    NumberSprite* count = NumberSprite::create("0", NUMBER_TYPE_GREEN, true);
    count->setPosition(designPoint(570, 280));
    addChild(count, 1);
    m_pCountNumber = count;
    // Comes after the count sprite is stored, because the redraw writes the number into it. The
    // count stays 0 until the reply to the request below arrives.
    onChangedViewCallBack();
    askTime("CheckRate_ServerTime");
    return true;
}

// Creates the nickname box unless one exists, so init and the ProtectedEditBox notification can
// both call it. The width follows the scale but the height does not: a ratio of 0.5 gives 170 x
// 48.
void InviteAwardsPanel::onProtectedEditBox() {
    if (m_editBox) return;
    const float r = uiScale();
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("CommonUI/Editbg.png");
    engine::EditBox* box = engine::EditBox::create({300 * r + 20, 48}, frame);
    if (!box) return;
    box->setPosition(designPoint(400, 215));
    box->setMaxLength(kNicknameLength);
    box->setDelegate(this);
    addChild(box, kEditBoxZ);
    m_editBox = box;
}

// Takes the box and its typed text off the panel. Clearing the reference lets onProtectedEditBox
// build a new box later.
void InviteAwardsPanel::onRemoveEditBox() {
    if (engine::EditBox* box = m_editBox.get()) box->removeFromParent();
    m_editBox.reset();
}

void InviteAwardsPanel::editBoxReturn(engine::EditBox*) { engine::Log::info("editBoxReturn"); }

void InviteAwardsPanel::onChangedViewCallBack() {
    // Tags 0 to 4 are the tier buttons and 5 to 9 their claimed marks, so this clears the previous
    // drawing before a new one is added. Without it each redraw would stack another set.
    for (int tag = 0; tag < 2 * kTiers; ++tag) removeChildByTag(tag);
    const float r = uiScale();
    float drop = 0;
    for (int i = 0; i < kTiers; ++i) {
        JButton* tier = JButton::create(kTierPictures[static_cast<std::size_t>(i)], kTierPictures[static_cast<std::size_t>(i)]);
        if (!tier) continue;
        if (i == 0) {
            const engine::Sprite* probe = engine::Sprite::create(kTierPictures[0], true);
            const float h = probe ? probe->getContentSize().height : 0;
            // Worked out once, with the first tier, and used for all five. A picture 300 high at a
            // ratio of 0.5 gives (300 - 150) / 4 = 37.5, cut to 37; at a ratio of 1 the drop is 0.
            drop = static_cast<float>(static_cast<int>((h - h * r) / 4));
        }
        tier->setScale(r);
        const engine::Vec2 at = designPoint(kTierX[static_cast<std::size_t>(i)], 470.5f);
        tier->setPosition(at.x, at.y - drop);
        tier->setTag(i);
        addChild(tier, 1);
        m_pTierBtn[static_cast<std::size_t>(i)] = tier;
        if (m_bTierClaimed[static_cast<std::size_t>(i)]) {
            if (JButton* mark = JButton::create("townUI/awards/haveAwards", "townUI/awards/haveAwards")) {
                mark->setScale(r);
                mark->setPosition(tier->getPosition());
                mark->setTag(kMarkTagBase + i);
                // One level above the tier button, so the mark covers it.
                addChild(mark, 2);
                m_pClaimedMark[static_cast<std::size_t>(i)] = mark;
            }
        }
    }
    if (NumberSprite* count = m_pCountNumber.get()) count->ChangeNumberString(tools::formatString("%d", m_iInvitedCount));
    engine::Log::info("onChangedViewCallBack");
}

void InviteAwardsPanel::askTime(const char* tag) {
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest(tag, (link->GetUrlHead() + GameConfig::REQ_SERVER_TIME).c_str(), "", nullptr);
}

// Marks the naming of the inviter as under way. Any earlier timer is cancelled first, so it cannot
// end a newer wait; if no answer clears the flag within kReplyTimeoutSeconds, the timer does so
// without a message.
void InviteAwardsPanel::setBusy(bool busy) {
    m_bBusy = busy;
    engine::Scheduler& scheduler = engine::Director::getInstance()->getScheduler();
    scheduler.unschedule(this, kTimeoutKey);
    if (busy) scheduler.scheduleOnce(this, kTimeoutKey, [this](float) { m_bBusy = false; }, kReplyTimeoutSeconds);
}

void InviteAwardsPanel::send(const char* tag, const char* path, const std::string& body) {
    MsgReqRes* link = MsgReqRes::GetInstance();
    link->MsgRequest(tag, (link->GetUrlHead() + path).c_str(), body.c_str(), this);
}

// Second step of the count request: signs uid and time run together, so uid 42 and time 1700000000
// give "421700000000".
void InviteAwardsPanel::onTimeUpdate(int time) {
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d", uid, time));
    send("CheckRate", "Invite/checkRate", tools::formatString("uid=%u&time=%d&token=%s", uid, time, token.c_str()));
}

void InviteAwardsPanel::checkRateRes(int count) {
    // Stored before the notification goes out, because the redraw it triggers prints this number.
    m_iInvitedCount = count;
    engine::NotificationCenter::getInstance().postNotification("onChangedViewCallBack");
}

// A flag of 1 means the inviter is already named, and any other value clears the mark. The profile
// is written just when the value changes.
void InviteAwardsPanel::initInvitedSomeOne(int flag) {
    const bool named = flag == 1;
    if (named == m_bInviterNamed) return;
    m_bInviterNamed = named;
    saveFlags();
}

// The checks run from the permanent obstacle to the passing one: already named, no network, empty
// name, request under way. The first three tell the player why; a tap during a running request is
// ignored silently.
void InviteAwardsPanel::onSubmitBtnCallBack() {
    CSound::GetInstance()->PlaySound(kButtonSound);
    if (m_bInviterNamed) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "您已经填写过邀请的人，一人只能填写一次，请勿重复操作。");
        return;
    }
    if (!ShowTip::CheckNetOK()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "邀请好友需要连接网络!");
        return;
    }
    const engine::EditBox* box = m_editBox.get();
    if (!box || box->getText().empty()) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "输入的好友昵称不能为空！");
        return;
    }
    if (m_bBusy) return;
    // Set before the time is asked for, so the timeout covers both the time request and the naming
    // request that follows.
    setBusy(true);
    askTime("InviteAwards_ServerTime");
    engine::Log::info("InviteAwardsPanel::onSubmitBtnCallBack");
}

// The nickname is read when the time arrives, not when the button was tapped, and is empty if the
// box has been removed meanwhile. The token covers the raw name, for example "42ann1700000000",
// while the body carries it URL-encoded.
void InviteAwardsPanel::sendInviteRequest(int time) {
    const engine::EditBox* box = m_editBox.get();
    const std::string nickname = box ? box->getText() : std::string();
    const uint32_t uid = ConfigData::GetInstance()->getUID();
    const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%s%d", uid, nickname.c_str(), time));
    send("Invite", "Invite/invited",
         tools::formatString("uid=%u&nickname=%s&time=%d&token=%s", uid, StringTool::UrlEncode(nickname).c_str(), time,
                             token.c_str()));
}

void InviteAwardsPanel::sendInviteRes(int status) {
    if (status == 1) inviteSuccess();
    else inviteFailed();
    // Runs for success and failure alike, and also cancels the timeout timer.
    setBusy(false);
}

void InviteAwardsPanel::inviteSuccess() {
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "成功邀请！");
    m_bInviterNamed = true;
    saveFlags();
    engine::NotificationCenter::getInstance().postNotification("onChangedViewCallBack");
}

void InviteAwardsPanel::inviteFailed() { KRMessageBox::showMsgBox(MSG_TYPE_TIP, "邀请失败！请输入正确的好友昵称！"); }

// Takes a tier from 1 to 5 and does no range check of its own. A tier whose claim is still pending
// is left alone, while claims of other tiers do not hold it up.
void InviteAwardsPanel::claimTier(int tier) {
    const std::size_t index = static_cast<std::size_t>(tier - 1);
    if (const ServerRequest* claim = m_tierClaims[index].get(); claim && claim->isPending()) return;
    ServerRequestSetup setup;
    setup.tag = "getAwards";
    setup.path = "Invite/prize";
    // A claim whose answer was lost twice goes again as the very same signed request, which the
    // server answers as it answered the first; any other is signed with a fresh server time.
    if (std::string lost = std::exchange(m_lostClaimBodies[index], {}); !lost.empty()) {
        // Taking the body out emptied its slot, so it is resent once per loss; the failure handler
        // fills the slot again if this attempt is lost too. No server time is requested, and the
        // argument is ignored.
        setup.body = [lost](int) { return lost; };
    } else {
        setup.needsServerTime = true;
        setup.body = [tier](int time) {
            const uint32_t uid = ConfigData::GetInstance()->getUID();
            // Uid, tier and time run together: uid 42, tier 3 and time 1700000000 sign
            // "4231700000000".
            const std::string token = StringTool::MakeMD5TokenStr(tools::formatString("%u%d%d", uid, tier, time));
            return tools::formatString("uid=%u&class=%d&time=%d&token=%s", uid, tier, time, token.c_str());
        };
    }
    setup.timeoutSeconds = kReplyTimeoutSeconds;
    setup.resendsWhenLost = 1;
    setup.owner = this;
    // Each answer is its own tier's, however late it comes.
    setup.onReply = [this, tier](const Json::Value& reply) { getAwardsRes(tier, jsonread::Int(reply, "status")); };
    setup.onFailure = [this, index](const ServerRequestFailure& failure) {
        // A body is kept just for a request that went out, since the server may have recorded that
        // one. If nothing was sent, the next tap signs a new claim.
        if (failure.requestSent)
            if (const ServerRequest* claim = m_tierClaims[index].get()) m_lostClaimBodies[index] = claim->sentBody();
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "服务器还没有响应,请连接网络并稍后再试");
    };
    // Kept so that isTierPending can see the claim and the failure handler can read its sent body.
    m_tierClaims[index] = ServerRequest::send(std::move(setup));
}

bool InviteAwardsPanel::isTierPending(int tier) const {
    const ServerRequest* claim = m_tierClaims[static_cast<std::size_t>(tier - 1)].get();
    return claim && claim->isPending();
}

bool InviteAwardsPanel::isBusy() const {
    for (int tier = 1; tier <= kTiers; ++tier)
        if (isTierPending(tier)) return true;
    return m_bBusy;
}

// Any status but 1 is a refusal: the tier stays unclaimed and can be tapped again.
void InviteAwardsPanel::getAwardsRes(int tier, int status) {
    if (status != 1) {
        KRMessageBox::showMsgBox(MSG_TYPE_TIP, "领取失败！");
        return;
    }
    KRMessageBox::showMsgBox(MSG_TYPE_TIP, "领取成功！");
    grantTier(tier);
    engine::NotificationCenter::getInstance().postNotification("onChangedViewCallBack");
}

void InviteAwardsPanel::grantTier(int tier) {
    // The range is tested before the array is indexed. An already claimed tier returns here, so a
    // repeated confirmation adds nothing.
    if (tier < 1 || tier > kTiers || m_bTierClaimed[static_cast<std::size_t>(tier - 1)]) return;
    CSound::GetInstance()->PlaySound(kButtonSound);
    // Tier 3, for example, adds 5000 silver, 25 gold and 3 of each supply; tiers 1 and 2 have zero
    // supplies and skip those two calls.
    const Grant& grant = kGrants[static_cast<std::size_t>(tier - 1)];
    ConfigData* profile = ConfigData::GetInstance();
    profile->AddCoin(grant.silver, "邀请好友奖励");
    profile->AddGold(grant.gold);
    if (grant.endless) profile->AddSupplyNum_EndLess(grant.endless);
    if (grant.levelRush) profile->addSupplyForLevelRush(grant.levelRush);
    // Must be set before saveFlags, which copies the array into the profile and stores it together
    // with the amounts added above.
    m_bTierClaimed[static_cast<std::size_t>(tier - 1)] = true;
    // Saved at once: a run that ends with the panel open keeps what the server has recorded.
    saveFlags();
    updateTownSceneCoinAndGold(grant.gold);
}

// Writes the profile's new totals into the parent scene's figures. A missing parent, node or
// figure is skipped, and the reward gold is reported in any case.
void InviteAwardsPanel::updateTownSceneCoinAndGold(int gold) {
    const ConfigData* profile = ConfigData::GetInstance();
    engine::Node* town = getParent();
    engine::Node* ui = town ? town->getChildByTag(kTownUiTag) : nullptr;
    if (auto* figure = dynamic_cast<NumberSprite*>(ui ? ui->getChildByTag(kTownGoldTag) : nullptr))
        figure->ChangeNumberString(tools::formatString("%u", profile->getGold()));
    if (auto* figure = dynamic_cast<NumberSprite*>(ui ? ui->getChildByTag(kTownSilverTag) : nullptr))
        figure->ChangeNumberString(tools::formatString("%u", profile->getSilver()));
    TalkingDataModel::GetInstance()->setCrtRewardGold(gold, "邀请好友获得金条");
    TalkingDataModel::GetInstance()->onRewardGold();
}

bool InviteAwardsPanel::ccTouchBegan(engine::Touch* touch) {
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    // Close and submit are tested first, then the tiers, then the edit box, so the earlier ones
    // win where areas overlap.
    if (JButton* hit = uiparts::firstHit(std::array{m_pCloseBtn, m_pSubmitBtn}, p, uiparts::hitButton)) {
        hit->down();
        return true;
    }
    for (int k = 1; k <= kTiers; ++k) {
        JButton* tier = getTierButton(k);
        if (isTierClaimed(k) || !uiparts::hitButton(tier, p)) continue;
        // Tier k needs k invited friends: with 2 invited, touching tier 3 shows the message with
        // the number 3 and does not press the button.
        if (m_iInvitedCount < k)
            KRMessageBox::showMsgBox(MSG_TYPE_TIP, tools::formatString("您邀请的好友数量不足%d人，无法领取该奖励。", k));
        else
            tier->down();
        return true;
    }
    if (const engine::EditBox* box = m_editBox.get()) {
        const engine::Size size = box->getContentSize();
        const engine::Vec2 at = box->getPosition();
        const engine::Vec2 anchor = box->getAnchorPoint();
        // The box's position refers to its anchor point, so the lower left corner is worked out
        // first: a width of 320 at x 400 with anchor 0.5 starts at 240.
        const engine::Rect bounds{at.x - size.width * anchor.x, at.y - size.height * anchor.y, size.width, size.height};
        if (bounds.containsPoint(p)) {
            engine::Log::info("点击的是m_editBox");
            // Returning false leaves the touch unclaimed by the panel, so that it can reach the
            // edit box.
            return false;
        }
    }
    return true;
}

void InviteAwardsPanel::ccTouchEnded(engine::Touch* touch) {
    const engine::Vec2 p = convertToNodeSpace(touch->getLocation());
    if (JButton* close = m_pCloseBtn.get(); uiparts::hitButton(close, p)) {
        close->up();
        onCloseBtnCLick();
        // Closing has removed the children and the panel itself, so nothing below may run.
        return;
    }
    if (JButton* submit = m_pSubmitBtn.get()) {
        // Released wherever the finger ends, while the action needs the touch to end on the
        // button.
        submit->up();
        if (uiparts::hitButton(submit, p)) onSubmitBtnCallBack();
    }
    for (int k = 1; k <= kTiers; ++k) {
        JButton* tier = getTierButton(k);
        if (!tier) continue;
        tier->up();
        // The conditions are checked again because the touch may have begun elsewhere or the state
        // may have changed since. Naming in progress blocks every tier, whereas a pending claim
        // blocks its own tier alone.
        if (m_bBusy || m_iInvitedCount < k || isTierClaimed(k) || isTierPending(k) || !uiparts::hitButton(tier, p)) continue;
        claimTier(k);
        return;
    }
}

void InviteAwardsPanel::onCloseBtnCLick() {
    CSound::GetInstance()->PlaySound(kButtonSound);
    removeAllChildren();
    removeFromParent();
}

void InviteAwardsPanel::onExit() {
    removeAllChildren();
    engine::Director::getInstance()->getTouchDispatcher().removeDelegate(this);
    // The timer's callback captures this, so it must not outlive the panel's stay on screen.
    engine::Director::getInstance()->getScheduler().unschedule(this, kTimeoutKey);
    bool all = true;
    for (bool claimed : m_bTierClaimed) all = all && claimed;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // Asks for the invitation button to be removed once all five tiers are claimed. The count must
    // also have arrived: it starts at 0, so a panel closed before the reply does not post this.
    if (m_iInvitedCount >= kTiers && all) centre.postNotification("removeInvitedAwardsBtn");
    // The town's menus went off under the panel.
    centre.postNotification("SwitchMenuStateEnable");
    engine::Layer::onExit();
}
