/*
 * Pays coins for a share once a server time arrives through the shareWeiBoTime hook, which the
 * constructor sets. The share count and the last rewarded time live in the profile, and together
 * with the local calendar day they decide the amount.
 */
#include "net/ShareAwards.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "net/MsgReqRes.h"
#include "net/Platform.h"
#include "tools/FormatString.h"
#include "tools/RandomPercent.h"
#include "view/ui/SendWeiboUI.h"
#include "view/widget/KRMessageBox.h"
#include "vo/ConfigData.h"

#include <cstdint>

namespace {

constexpr int kFirstShareReward = 3000;
constexpr int kTenthShare = 10;
constexpr int kTenthShareReward = 3000;
constexpr int kTenthShareJackpot = 10000;
constexpr int kJackpotAbovePercent = 84;

// 40 % 1500, 30 % 500, 30 % 1000.
int dailyReward(int percent) { return percent <= 39 ? 1500 : percent <= 69 ? 500 : 1000; }

bool sameLocalDay(int a, int b) {
    const engine::Clock& clock = engine::Clock::getInstance();
    // Widened before the multiplication: present-day seconds turned into milliseconds would
    // overflow a 32-bit int.
    const engine::LocalTime first = clock.localTimeAt(int64_t{a} * 1000);
    const engine::LocalTime second = clock.localTimeAt(int64_t{b} * 1000);
    return first.year == second.year && first.yearDay == second.yearDay;
}

int drawPercent() { return tools::drawPercent(engine::Random::stream("shareAwards")); }

}  // namespace

ShareAwards* ShareAwards::GetInstance() {
    static ShareAwards s_instance;
    return &s_instance;
}

ShareAwards::ShareAwards() {
    MsgReqRes::GetInstance()->Hooks().shareWeiBoTime = [this](int now) { ShareWeiBoTime(now); };
    // The result panel sets the share kind before it starts a share, so the dialog's hooks are
    // in place before the host asks for the dialog.
    SendWeiboUI::GetInstance();
}

void ShareAwards::ShareWeiBoTime(int now) {
    if (m_iShareKind == SHARE_SINA) Platform::SinaGuanZhu();
    ConfigData* profile = ConfigData::GetInstance();
    const int last = profile->getLastShareTime();
    if (now <= last) return;
    // Counted before the day is checked, so further shares on a rewarded day still move the player
    // towards the tenth.
    const int count = profile->getShareCount() + 1;
    profile->setShareCount(count);

    int reward = 0;
    if (!sameLocalDay(now, last)) reward = count == 1 ? kFirstShareReward : dailyReward(drawPercent());
    // Replaces whatever the day rule chose, so the tenth share pays even on a day already
    // rewarded. A draw of 85 gives 10000, one of 84 gives 3000.
    if (count == kTenthShare) reward = drawPercent() > kJackpotAbovePercent ? kTenthShareJackpot : kTenthShareReward;
    if (reward <= 0) return;

    profile->AddCoin(reward, "微博分享奖励银元");
    profile->SaveConfig();
    KRMessageBox::showMsgBox(
        MSG_TYPE_TIP,
        tools::formatString("感谢您完成分享,您获得了%d银元奖励,快和您的小伙伴们一起来保家卫国吧!!", reward));
    profile->setLastShareTime(now);
    profile->SaveConfig1();
}
