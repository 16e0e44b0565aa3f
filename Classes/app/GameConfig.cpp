// Definitions of the shared names and flags; the texts are the game's own, spelling included.
#include "app/GameConfig.h"

#include "app/GameSettings.h"
#include "engine/Random.h"

#include <array>
#include <utility>

namespace {

// Story keys live for the whole process. They are never released: a release at exit could run
// after the engine's object bookkeeping has already been torn down.
engine::String* storyKey(const char* text) {
    // Created with plain new and never handed to autorelease, so the reference from construction
    // is what keeps the key alive. Don't release a key elsewhere: the static pointers to it would
    // dangle.
    auto* key = new engine::String();
    key->init(text);
    return key;
}

}  // namespace

// The flags are independent of one another. Nothing here clears one mode when another is set, so
// code that switches modes has to reset the flag it leaves.
bool GameConfig::IsTeaching = false;
bool GameConfig::IsEndlessMode = false;
bool GameConfig::IsAttackMode = false;
bool GameConfig::IsRushMode = false;
bool GameConfig::NeedUpdateFightData = false;
bool GameConfig::IsCurWarNew = false;
bool GameConfig::LEVEL_RUSH_PANEL_SHOW = false;
bool GameConfig::ENDLESS_PANEL_SHOW = false;

// The texts follow no common pattern (upper case, lower case, digits, a hyphen), so compare
// against the constant and don't derive a name from its identifier. APP_CHANLE_Wo, for example,
// holds "WoShangDian" and APP_CHANLE_MM holds "MMBilling".
const char* const GameConfig::APP_CHANLE_APP_STORE = "APPLE_APP_STORE";
const char* const GameConfig::APP_CHANLE_TENCENT = "tencent";
const char* const GameConfig::APP_CHANLE_91 = "91";
const char* const GameConfig::APP_CHANLE_MM = "MMBilling";
const char* const GameConfig::APP_CHANLE_360 = "360";
const char* const GameConfig::APP_CHANLE_LENOVO = "Lenovo";
const char* const GameConfig::APP_CHANLE_SELF_RUN = "self-run";
const char* const GameConfig::APP_CHANLE_MZ = "MeiZu";
const char* const GameConfig::APP_CHANLE_SHIZIMAO = "ShiZiMao";
const char* const GameConfig::APP_CHANLE_PaoJiaoWang = "PaoJiaoWang";
const char* const GameConfig::APP_CHANLE_AnZhiWang = "AnZhiWang";
const char* const GameConfig::APP_CHANLE_Wo = "WoShangDian";
const char* const GameConfig::APP_CHANLE_Baidu = "Baidu";
// Copies the pointer, so comparing it with APP_CHANLE_SELF_RUN by address also works. The launch
// handler passes this value to the analytics start call, so a different channel has to be in place
// before then.
const char* GameConfig::CURRENT_APP_CHANLE = GameConfig::APP_CHANLE_SELF_RUN;

// These are display texts in Chinese as well as identifiers of the payment method, so editing one
// changes both. The source file must stay in an encoding the compiler reads correctly, or the
// characters come out garbled.
const char* const GameConfig::PAYMENT_APP_STORE = "苹果官方";
const char* const GameConfig::PAYMENT_ALIPAY = "支付宝";
const char* const GameConfig::PAYMENT_TENPAY = "财付通";
const char* const GameConfig::PAYMENT_MM = "移动MM";
const char* const GameConfig::PAYMENT_360 = "支付宝360";
const char* const GameConfig::PAYMENT_LENOVO = "联想";
const char* const GameConfig::PAYMENT_SELF_RUN = "短代支付";
const char* const GameConfig::PAYMENT_TENPAY_SHORTCUT = "财付通快捷支付";
// Starts at the self-run method, matching the default channel above. The two are separate
// variables: changing the channel does not change the payment method.
const char* GameConfig::CURRENT_PAYMENT = GameConfig::PAYMENT_SELF_RUN;

// The definitions live in this one source file so that each name has a single address in the whole
// program. Writing the same text as a literal in another file may give a different address, and an
// observer that compares pointers would then miss the notification.
const char* const GameConfig::LEVEL_BEGIN_STORY_COMPELTE = "lvl_Begin_Story_complete";
// The texts differ in spelling from their identifiers and from each other: this one is
// "lvlEndStoryCompelte", while the begin event is "lvl_Begin_Story_complete". Use the constant and
// never retype the text.
const char* const GameConfig::LEVEL_END_STORY_COMPLETE = "lvlEndStoryCompelte";
const char* const GameConfig::BUY_SUPPLY_OK = "buySupplyOk";
const char* const GameConfig::BUY_SUPPLY_FAILED = "buySupplyFailed";
const char* const GameConfig::BUY_SLIVER_OK = "buySliberOK";
const char* const GameConfig::DELAY_SHOW_STORE = "delayShowStore";
const char* const GameConfig::SPEND_SILVER = "spendSilver";
const char* const GameConfig::USE_SUPPLY_CRATE = "useSupplyCrate";
const char* const GameConfig::TIME_LINE_FINISH = "timeLineFIinish";
// The last event names mix several styles, but they are still distinct texts, so logs can tell one
// event from another.
const char* const GameConfig::Server_Res_Gold_Use = "ServerResGoldUse";
const char* const GameConfig::BUY_SKILL_SLOT_SUCCESS = "buySkillSlotSuccess";
const char* const GameConfig::EXCHANGE_XML_ON_LOAD = "exchangeXmlOnLoad";
const char* const GameConfig::Exchange_XML_LOAD_ERROR = "exchangeXmlLoadError";
const char* const GameConfig::CACHE_XML_ON_LOAD = "cacheXMlOnLoad";
const char* const GameConfig::CHOOSE_NOT_REVIVE = "chooseNoRevive";
const char* const GameConfig::CHOOSE_REVIVE = "chooseRevive";

const char* const GameConfig::GAME_FONT = "STHeitiTC-Medium";

// Both base URLs are functions and not constants, so the setting is read at the time of the call.
// A static string would instead be filled while the program loads, when the settings may not be
// ready.
std::string GameConfig::URL_HEAD() { return GameSettings::get(Setting::ListServerBaseUrl); }
std::string GameConfig::URL_HEAD_TC() { return GameSettings::get(Setting::SecondListServerBaseUrl); }
// The spelling "andriod" is part of the file name. Correcting it here alone would ask for a
// different file.
const char* const GameConfig::EXCHANGE_XML_FILE_URL = "exchange_andriod.xml";
const char* const GameConfig::ACTIVITY_CACHE = "activitycache.xml";
// This path and the next end in a slash, so a file name can be appended directly: "activity/" plus
// "activitycache.xml" gives "activity/activitycache.xml".
const char* const GameConfig::ACTIVITY_URL = "activity/";
const char* const GameConfig::SIGN_URL = "sign/";
// Shown to the player: the server does not respond, check the network connection and try again
// later.
const char* const GameConfig::SERVER_CONNECT_ERROE = "服务器没有响应，请检查网络连接并稍后再试！";

// Paths are relative, with no leading slash, so the base they are joined to has to end in one. The
// prefixes REQ_ and REG_ mark no difference in form: both name request paths.
const char* const GameConfig::REQ_SERVER_TIME = "Base/getTimeStamp/";
const char* const GameConfig::REQ_SIGN = "Sign/sign/";
const char* const GameConfig::REQ_PATCH_SIGN = "Sign/patch/";
// The one request path without a trailing slash. Code that appends a parameter can't assume the
// separator is already there.
const char* const GameConfig::REQ_SING_RECORD = "Sign/signRecord";
const char* const GameConfig::REG_GET_PRIZE = "Sign/receive/";
const char* const GameConfig::REQ_WIN_LIST = "Round/winList/";
const char* const GameConfig::REQ_CHECK_PRIZE = "Round/checkPrize/";
const char* const GameConfig::REG_POST_INFO = "Round/postInfo/";
const char* const GameConfig::REG_ROUND = "Round/round/";
const char* const GameConfig::REG_CHANCE = "Round/chance/";

// Frame names for the sign-in screen share the "sign/" prefix and carry no file extension. Some
// identifiers differ from the frame they name, so search by the text when looking for an image:
// s_singBtn_up is "sign/signBtn_up" and s_msqd is "sign/mrqd".
const char* const GameConfig::s_viewBg = "sign/bg";
const char* const GameConfig::s_todayBtnUp = "sign/todayBtn_up";
const char* const GameConfig::s_todayBtnDown = "sign/todayBtn_down";
const char* const GameConfig::s_upBg = "sign/upBg";
const char* const GameConfig::s_downBg = "sign/downBg";
const char* const GameConfig::s_itemBottom = "sign/itemBottom";
const char* const GameConfig::s_singBtn_up = "sign/signBtn_up";
const char* const GameConfig::s_signBtn_down = "sign/signBtn_down";
const char* const GameConfig::s_backBtn_up = "sign/backBtn_up";
const char* const GameConfig::s_backBtn_down = "sign/backBtn_down";
const char* const GameConfig::s_signed = "sign/signed";
const char* const GameConfig::s_bu = "sign/bu";
const char* const GameConfig::s_wasGet = "sign/wasGet";
const char* const GameConfig::s_continueSign = "sign/continueSign";
// Another identifier that does not follow its text: the frame is "sign/everyDay".
const char* const GameConfig::s_itemAlphaBg = "sign/everyDay";
const char* const GameConfig::s_msqd = "sign/mrqd";
const char* const GameConfig::s_toadyBg = "sign/todayBg";
const char* const GameConfig::s_signDisable = "sign/signBtn_disable";
const char* const GameConfig::s_prizeItemBg = "sign/prizeItemBg";
const char* const GameConfig::s_introBg = "sign/introBg";
const char* const GameConfig::s_icon1 = "sign/1";
const char* const GameConfig::s_icon2 = "sign/2";
const char* const GameConfig::s_icon3 = "sign/3";
const char* const GameConfig::s_icon4 = "sign/4";
const char* const GameConfig::s_icon5 = "sign/5";
const char* const GameConfig::s_mask = "sign/mask";
const char* const GameConfig::s_messageBoxBg = "sign/MessageBoxBg";
const char* const GameConfig::s_cancel_up = "sign/cancel_up";
const char* const GameConfig::s_cancel_down = "sign/cancel_down";
const char* const GameConfig::s_title_box = "sign/title_box";
const char* const GameConfig::s_ok_down = "sign/ok_down";
const char* const GameConfig::s_ok_up = "sign/ok_up";

// The lottery screen draws on several groups of images besides its own "dial/" names, so replacing
// or removing one of those groups affects this screen too.
const char* const GameConfig::dial_s_bg = "dial/bg";
const char* const GameConfig::dial_s_addressBtn_down = "dial/addressBtn_down";
const char* const GameConfig::dial_s_addressBtn_up = "dial/addressBtn_up";
const char* const GameConfig::dial_s_congratBg = "dial/congratBg";
const char* const GameConfig::dial_s_infoBg = "dial/infoBg";
const char* const GameConfig::dial_s_prizeBtn_up = "dial/prizeBtn_up";
const char* const GameConfig::dial_s_roundBottom = "dial/roundBottom";
const char* const GameConfig::dial_s_roundCover = "dial/roundCover";
const char* const GameConfig::dial_s_start = "dial/start";
const char* const GameConfig::dial_s_playerListBg = "dial/playerListBg";
const char* const GameConfig::dial_s_addressBg = "dial/addressBg";
const char* const GameConfig::dial_s_prizeRound = "dial/prizeRound";
const char* const GameConfig::dial_s_jump_up = "dial/jump_up";
// Borrowed from the SoldierSkillSelect group, where the pressed state is marked by the suffix
// "Cur" and not by "_down" as in the "dial/" names.
const char* const GameConfig::dial_s_backBtn_up = "SoldierSkillSelect/BackBtn";
const char* const GameConfig::dial_s_backBtn_down = "SoldierSkillSelect/BackBtnCur";
// The one name in this list with a file extension; the other entries are bare names.
const char* const GameConfig::dial_s_mask = "alphaBg.png";
const char* const GameConfig::dial_s_close_up = "CommonUI/close";
const char* const GameConfig::dial_s_close_down = "CommonUI/closecur";
const char* const GameConfig::dial_s_ok_down = "LoginUI/SureBtnCur";
const char* const GameConfig::dial_s_ok_up = "LoginUI/SureBtn";
const char* const GameConfig::dial_s_goNowBtn_down = "townUI/justGoBtn_down";
const char* const GameConfig::dial_s_goNowBtn_up = "townUI/justGoBtn_up";
const char* const GameConfig::dial_s_prizeCount = "dial/prizeCount";
const char* const GameConfig::dial_s_ruleBtn_up = "dial/ruleBtn_up";
const char* const GameConfig::dial_s_ruleBtn_down = "dial/ruleBtn_down";
const char* const GameConfig::dial_s_ruleBg = "dial/ruleBg";
const char* const GameConfig::dial_s_checkReceiveBg = "dial/checkReceiveBg";
const char* const GameConfig::dial_s_prizeBtn_down = "dial/prizeBtn_down";
const char* const GameConfig::dial_s_roundArrow = "dial/roundArrow";
const char* const GameConfig::dial_s_address = "dial/address";
const char* const GameConfig::dial_s_messageBoxBg = "CommonUI/MessageBoxBg";
// The cancel button reuses the sign-in frames, the same texts as s_cancel_up and s_cancel_down.
const char* const GameConfig::dial_s_cancel_up = "sign/cancel_up";
const char* const GameConfig::dial_s_cancel_down = "sign/cancel_down";
const char* const GameConfig::dial_s_title_box = "CommonUI/MTitleTip";

// These calls run while the program loads, before main. The order of such initialisers between
// source files is not fixed by the language, so a static initialiser elsewhere must not read the
// keys: it could still find null.
engine::String* const GameConfig::storyRolePic_zhanLang = storyKey("role_zhanlang");
engine::String* const GameConfig::storyRolePic_wangAi = storyKey("role_wangai");
engine::String* const GameConfig::storyRolePic_qingMu = storyKey("role_qingmu");
// The identifier and the text differ: storyRolePic_tuTiao holds "role_beitiao", and it is the text
// that getStoryRoleName compares.
engine::String* const GameConfig::storyRolePic_tuTiao = storyKey("role_beitiao");
engine::String* const GameConfig::storyRolePic_dongEr = storyKey("role_donger");
engine::String* const GameConfig::storyRolePic_huDuiZhang = storyKey("role_huduizhang");
engine::String* const GameConfig::storyRolePic_zhuangZi = storyKey("role_zhuangzi");
engine::String* const GameConfig::storyRolePic_nanYuan = storyKey("role_nanyuan");
engine::String* const GameConfig::storyRolePic_junGuan = storyKey("role_junguan");
engine::String* const GameConfig::storyRolePic_meiZhiZi = storyKey("role_meizhizi");
engine::String* const GameConfig::storyRolePic_wangFuGui = storyKey("role_wangfugui");
engine::String* const GameConfig::storyRolePic_yiHe = storyKey("role_yihe");
// Node types come in left and right pairs, except "role_stand" and "singleword" at the end, which
// have no side.
engine::String* const GameConfig::storyNodeType_left_head = storyKey("left_head");
engine::String* const GameConfig::storyNodeType_right_head = storyKey("right_head");
engine::String* const GameConfig::storyNodeType_left_head_remove = storyKey("left_head_remove");
engine::String* const GameConfig::storyNodeType_right_head_remove = storyKey("right_head_remove");
engine::String* const GameConfig::storyNodeType_left_word_change = storyKey("left_word_change");
engine::String* const GameConfig::storyNodeType_right_word_change = storyKey("right_word_change");
engine::String* const GameConfig::storyNodeType_left_role_in = storyKey("left_role_in");
engine::String* const GameConfig::storyNodeType_right_role_in = storyKey("right_role_in");
engine::String* const GameConfig::storyNodeType_left_role_out = storyKey("left_role_out");
engine::String* const GameConfig::storyNodeType_right_role_out = storyKey("right_role_out");
engine::String* const GameConfig::storyNodeType_role_stand = storyKey("role_stand");
engine::String* const GameConfig::storyNodeType_singleword = storyKey("singleword");

// The index picks from the table in lane order, so 0 gives 360 and 4 gives 200. The argument of
// below has to equal the number of entries: a larger one could read past the array, and a smaller
// one would leave the last lanes unused.
float GameConfig::GetRandomRolePosY() {
    static constexpr float lanes[] = {ROLE_POS_Y_1, ROLE_POS_Y_2, ROLE_POS_Y_3, ROLE_POS_Y_4, ROLE_POS_Y_5};
    return lanes[engine::Random::stream("lanes").below(5)];
}

// Works like GetRandomRolePosY on a table without the two upper lanes, so the result is 280, 240
// or 200. Both functions draw from the stream named "lanes".
float GameConfig::GetRandomLimitPosY() {
    static constexpr float lanes[] = {ROLE_POS_Y_3, ROLE_POS_Y_4, ROLE_POS_Y_5};
    return lanes[engine::Random::stream("lanes").below(3)];
}

// Both ends are included. The special ids 2017 to 2019 fall just below the range and the main
// player's 9001 lies above it, so none of them counts as a boss.
bool GameConfig::isBoss(int characterId) { return characterId >= 2024 && characterId <= 2999; }

void GameConfig::SetIsTeaching(bool teaching) { IsTeaching = teaching; }

// Looks a key up by its text, not its address, so a key read from story data works as well as the
// constants. The result is a new autoreleased string on each call; a caller that keeps it beyond
// the current frame must retain it.
engine::String* GameConfig::getStoryRoleName(const engine::String* key) {
    if (!key) return nullptr;
    // In the order the speakers are listed; the first equal key wins.
    static const std::array<std::pair<engine::String* const*, const char*>, 12> speakers = {{
        {&storyRolePic_zhanLang, "战狼："},
        {&storyRolePic_wangAi, "王爱："},
        {&storyRolePic_qingMu, "青木："},
        {&storyRolePic_tuTiao, "北条："},
        {&storyRolePic_dongEr, "冬儿："},
        {&storyRolePic_huDuiZhang, "胡队长："},
        {&storyRolePic_zhuangZi, "桩子："},
        {&storyRolePic_nanYuan, "南原大尉："},
        {&storyRolePic_junGuan, "队长："},
        {&storyRolePic_meiZhiZi, "美智子："},
        {&storyRolePic_wangFuGui, "王富贵："},
        {&storyRolePic_yiHe, "百地平藏："},
    }};
    // The table stores the addresses of the static pointers, hence the double dereference:
    // *picture is the key object itself. For a key "role_donger" the first four entries fail and
    // the fifth returns "冬儿：".
    for (const auto& [picture, label] : speakers) {
        if ((*picture)->isEqual(key)) return engine::String::create(label);
    }
    // Callers must handle null, which covers both a null key and a speaker without a label.
    return nullptr;
}
