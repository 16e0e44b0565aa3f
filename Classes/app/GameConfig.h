// The game's shared constants: timings, lanes, unit and skill ids, channel and payment names,
// mode flags, notification names, server paths, screen asset names and story keys.
// Names are program-wide pointers: posters post the constant and observers compare pointers.
#pragma once

#include "engine/Containers.h"

#include <string>

// A holder of static members with no state per object. Numeric constants are constexpr and fixed
// at compile time, so changing one means rebuilding the files that use it; strings and flags are
// defined once in the source file.
class GameConfig {
public:
    // Timings and layout (seconds, design units).
    static constexpr float SCENE_CHANGE_TIME = 0.5f;
    static constexpr float PANEL_CHANGE_TIME = 0.3f;
    static constexpr float SOLDIER_PANEL_WIDTH = 700.0f;
    // Lanes run from top to bottom in steps of 40: lane 1 is the highest at 360 and lane 5 the
    // lowest at 200. GetRandomRolePosY and GetRandomLimitPosY build their tables from these, so a
    // new lane must be added there as well.
    static constexpr float ROLE_POS_Y_1 = 360.0f;
    static constexpr float ROLE_POS_Y_2 = 320.0f;
    static constexpr float ROLE_POS_Y_3 = 280.0f;
    static constexpr float ROLE_POS_Y_4 = 240.0f;
    static constexpr float ROLE_POS_Y_5 = 200.0f;
    static constexpr float MAINPLAYER_KNIFT_ATTACK_RATE = 1.3f;
    static constexpr int SKILL_ALLOW_COUT = 3;
    static constexpr int SOLDIER_ALLOW_COUNT = 5;
    static constexpr int ENNEMY_COUNT_LIMIT = 8;
    // Known at compile time, so the branch at launch that turns on verbose analytics logging never
    // runs while this is false.
    static constexpr bool Debug = false;

    // Battlefield (x on the 5120-wide field).
    static constexpr int SOLDIER_DESTPOS_LEFT = 400;
    // The two destinations are not mirror images: the left one is 400 from its edge, the right one
    // 5120 - 4645 = 475 from its own. Both lie outside the hero's fixed walking limits, for
    // example 510 to 4610 on a 4:3 screen.
    static constexpr int SOLDIER_DESTPOS_RIGHT = 4645;
    static constexpr int RUSH_BATTLE_ID = 10;
    static constexpr int storyNodeID_Fail = -1;

    // Skill, special-role and hero ids.
    static constexpr int SKILL_BaoLieJian = 10001;
    // Skill ids run without gaps from 10001 to 10009, clear of the role ids below. Keep each id
    // unique, since nothing but the number tells them apart.
    static constexpr int SKILL_FeiTianShenWang = 10002;
    static constexpr int SKILL_QingQiuZhiYuan = 10003;
    static constexpr int SKILL_TuJuDui = 10004;
    static constexpr int SKILL_RanShaoDan = 10005;
    static constexpr int SKILL_ZhanShenNuHou = 10006;
    static constexpr int SKILL_KongZHongDaJi = 10007;
    static constexpr int SKILL_FIGHT_POINT = 10008;
    static constexpr int SKILL_RECOVER_BOLLD = 10009;
    // Outside the boss range of 2024 to 2999, so isBoss is false for the hero.
    static constexpr int MAIN_PLAYER_ID = 9001;
    static constexpr int SPECIAL_GuoShuDaShi = 1008;
    // This id and the next two stay below 2024 on purpose of the range check in isBoss;
    // renumbering them to 2024 or above would make them bosses.
    static constexpr int SPECIAL_GanSiDui = 2017;
    static constexpr int SPECIAL_MoTuoBing = 2018;
    static constexpr int SPECIAL_YiJi = 2019;

    // Members no code reads.
    static constexpr float SOLDIER_PANEL_UP_HEIGHT = 500.0f;
    static constexpr float SOLDIER_PANEL_DOWN_HEIGHT = 110.0f;
    static constexpr int SKILL_TOTAL_COUNT = 7;
    static constexpr float Bg_MoveTime = 50.0f;
    static constexpr int SUPPLY_CRATE_MOTION = 100;

    // Mode flags: false when the process starts, never saved.
    static bool IsTeaching;
    // Public and writable from anywhere, with no locking and no notice of a change. Code that
    // caches a flag will not learn that it has changed.
    static bool IsEndlessMode;
    static bool IsAttackMode;
    static bool IsRushMode;
    static bool NeedUpdateFightData;
    static bool IsCurWarNew;
    static bool LEVEL_RUSH_PANEL_SHOW;
    static bool ENDLESS_PANEL_SHOW;

    // Distribution channel: "self-run" for the whole run.
    static const char* CURRENT_APP_CHANLE;
    // The pointers are const as well as the text, so these names can't be redirected;
    // CURRENT_APP_CHANLE above is the variable that selects among them.
    static const char* const APP_CHANLE_APP_STORE;
    static const char* const APP_CHANLE_TENCENT;
    static const char* const APP_CHANLE_91;
    static const char* const APP_CHANLE_MM;
    static const char* const APP_CHANLE_360;
    static const char* const APP_CHANLE_LENOVO;
    static const char* const APP_CHANLE_SELF_RUN;
    static const char* const APP_CHANLE_MZ;
    static const char* const APP_CHANLE_SHIZIMAO;
    static const char* const APP_CHANLE_PaoJiaoWang;
    static const char* const APP_CHANLE_AnZhiWang;
    static const char* const APP_CHANLE_Wo;
    static const char* const APP_CHANLE_Baidu;

    // Payment method in use; the message box's payment choice changes it.
    static const char* CURRENT_PAYMENT;
    // Values for CURRENT_PAYMENT. Assign one of these constants and not a literal with the same
    // text, so that comparing by pointer stays valid.
    static const char* const PAYMENT_APP_STORE;
    static const char* const PAYMENT_ALIPAY;
    static const char* const PAYMENT_TENPAY;
    static const char* const PAYMENT_MM;
    static const char* const PAYMENT_360;
    static const char* const PAYMENT_LENOVO;
    static const char* const PAYMENT_SELF_RUN;
    static const char* const PAYMENT_TENPAY_SHORTCUT;

    // Notification names.
    static const char* const LEVEL_BEGIN_STORY_COMPELTE;
    // When adding a name, declare it here and define it in the source file. A definition repeated
    // per file could give posters and observers different addresses for the same event.
    static const char* const LEVEL_END_STORY_COMPLETE;
    static const char* const BUY_SUPPLY_OK;
    static const char* const BUY_SUPPLY_FAILED;
    static const char* const BUY_SLIVER_OK;
    static const char* const DELAY_SHOW_STORE;
    static const char* const SPEND_SILVER;
    static const char* const USE_SUPPLY_CRATE;
    static const char* const TIME_LINE_FINISH;
    static const char* const Server_Res_Gold_Use;
    static const char* const BUY_SKILL_SLOT_SUCCESS;
    static const char* const EXCHANGE_XML_ON_LOAD;
    static const char* const Exchange_XML_LOAD_ERROR;
    static const char* const CACHE_XML_ON_LOAD;
    static const char* const CHOOSE_NOT_REVIVE;
    static const char* const CHOOSE_REVIVE;

    // A font name, not a file path: it has no extension or folder.
    static const char* const GAME_FONT;

    // The list server's base URL (a setting; its path ends in "/korvath/") and the second one.
    static std::string URL_HEAD();
    // Both URL functions return a string by value. Keep the result in a variable before taking
    // c_str(), because a pointer into the temporary is invalid after the full expression ends.
    static std::string URL_HEAD_TC();
    // A bare file name, unlike the two paths ending in a slash below; it has to be joined to a
    // location before use.
    static const char* const EXCHANGE_XML_FILE_URL;
    static const char* const ACTIVITY_CACHE;
    static const char* const ACTIVITY_URL;
    static const char* const SIGN_URL;
    static const char* const SERVER_CONNECT_ERROE;

    // Server request paths, also the requests' tags.
    static const char* const REQ_SERVER_TIME;
    // Since a path also serves as the tag of its request, each one needs its own text. Two
    // requests sharing a path could not be told apart when the reply arrives.
    static const char* const REQ_SIGN;
    static const char* const REQ_PATCH_SIGN;
    static const char* const REQ_SING_RECORD;
    static const char* const REG_GET_PRIZE;
    static const char* const REQ_WIN_LIST;
    static const char* const REQ_CHECK_PRIZE;
    static const char* const REG_POST_INFO;
    static const char* const REG_ROUND;
    static const char* const REG_CHANCE;

    // Sign-in screen sprite frames.
    static const char* const s_viewBg;
    // Buttons come as separate up and down names, and the sign button also has a disabled one,
    // s_signDisable. A new button look needs a matching entry for each state it can show.
    static const char* const s_todayBtnUp;
    static const char* const s_todayBtnDown;
    static const char* const s_upBg;
    static const char* const s_downBg;
    static const char* const s_itemBottom;
    static const char* const s_singBtn_up;
    static const char* const s_signBtn_down;
    static const char* const s_backBtn_up;
    static const char* const s_backBtn_down;
    static const char* const s_signed;
    static const char* const s_bu;
    static const char* const s_wasGet;
    static const char* const s_continueSign;
    static const char* const s_itemAlphaBg;
    static const char* const s_msqd;
    static const char* const s_toadyBg;
    static const char* const s_signDisable;
    static const char* const s_prizeItemBg;
    static const char* const s_introBg;
    static const char* const s_icon1;
    static const char* const s_icon2;
    static const char* const s_icon3;
    static const char* const s_icon4;
    static const char* const s_icon5;
    static const char* const s_mask;
    static const char* const s_messageBoxBg;
    static const char* const s_cancel_up;
    static const char* const s_cancel_down;
    static const char* const s_title_box;
    static const char* const s_ok_down;
    static const char* const s_ok_up;

    // Lottery screen assets.
    static const char* const dial_s_bg;
    // The prefix dial_s_ keeps these apart from the sign-in names above, many of which have the
    // same ending: s_mask and dial_s_mask are different images.
    static const char* const dial_s_addressBtn_down;
    static const char* const dial_s_addressBtn_up;
    static const char* const dial_s_congratBg;
    static const char* const dial_s_infoBg;
    static const char* const dial_s_prizeBtn_up;
    static const char* const dial_s_roundBottom;
    static const char* const dial_s_roundCover;
    static const char* const dial_s_start;
    static const char* const dial_s_playerListBg;
    static const char* const dial_s_addressBg;
    static const char* const dial_s_prizeRound;
    static const char* const dial_s_jump_up;
    static const char* const dial_s_backBtn_up;
    static const char* const dial_s_backBtn_down;
    static const char* const dial_s_mask;
    static const char* const dial_s_close_up;
    static const char* const dial_s_close_down;
    static const char* const dial_s_ok_down;
    static const char* const dial_s_ok_up;
    static const char* const dial_s_goNowBtn_down;
    static const char* const dial_s_goNowBtn_up;
    static const char* const dial_s_prizeCount;
    static const char* const dial_s_ruleBtn_up;
    static const char* const dial_s_ruleBtn_down;
    static const char* const dial_s_ruleBg;
    static const char* const dial_s_checkReceiveBg;
    static const char* const dial_s_prizeBtn_down;
    static const char* const dial_s_roundArrow;
    static const char* const dial_s_address;
    static const char* const dial_s_messageBoxBg;
    static const char* const dial_s_cancel_up;
    static const char* const dial_s_cancel_down;
    static const char* const dial_s_title_box;

    // Story keys, built when the program loads and kept for the whole process.
    static engine::String* const storyRolePic_zhanLang;
    // The pointer is const but the string behind it is not. Don't change its contents: the object
    // is shared by the whole program, and getStoryRoleName would stop recognising the speaker.
    static engine::String* const storyRolePic_wangAi;
    static engine::String* const storyRolePic_qingMu;
    static engine::String* const storyRolePic_tuTiao;
    static engine::String* const storyRolePic_dongEr;
    static engine::String* const storyRolePic_huDuiZhang;
    static engine::String* const storyRolePic_zhuangZi;
    static engine::String* const storyRolePic_nanYuan;
    static engine::String* const storyRolePic_junGuan;
    static engine::String* const storyRolePic_meiZhiZi;
    static engine::String* const storyRolePic_wangFuGui;
    static engine::String* const storyRolePic_yiHe;
    // The kinds of story step: heads, words and roles entering or leaving, most with a left and a
    // right form. They are the same sort of permanent string object as the role keys, but
    // getStoryRoleName has no label for them and returns null.
    static engine::String* const storyNodeType_left_head;
    static engine::String* const storyNodeType_right_head;
    static engine::String* const storyNodeType_left_head_remove;
    static engine::String* const storyNodeType_right_head_remove;
    static engine::String* const storyNodeType_left_word_change;
    static engine::String* const storyNodeType_right_word_change;
    static engine::String* const storyNodeType_left_role_in;
    static engine::String* const storyNodeType_right_role_in;
    static engine::String* const storyNodeType_left_role_out;
    static engine::String* const storyNodeType_right_role_out;
    static engine::String* const storyNodeType_role_stand;
    static engine::String* const storyNodeType_singleword;

    // A random lane height among all five lanes.
    static float GetRandomRolePosY();
    // A random lane height among the lower three lanes.
    static float GetRandomLimitPosY();
    // Boss ids are 2024..2999.
    static bool isBoss(int characterId);
    // Sets IsTeaching and nothing else; the other mode flags keep their values. The flag is
    // public, so a write may also bypass this method.
    static void SetIsTeaching(bool teaching);
    // The speaker label of a story picture key ("role_beitiao" -> "北条："), autoreleased; null if unknown.
    static engine::String* getStoryRoleName(const engine::String* key);
};
