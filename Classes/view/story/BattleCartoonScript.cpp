/*
 * Holds the comics as one constant table that the view walks by position in a chapter's stage
 * list. A picture stage points to its page and picture by index, so pages and stages of a chapter
 * must be changed together. The small helpers fill in a Stage, leaving the fields its kind does
 * not use at 0 or empty.
 */
#include "view/story/BattleCartoonScript.h"

#include <array>

namespace {
using Layout = BattleCartoonScript::Layout;
using Kind = BattleCartoonScript::StageKind;
using Stage = BattleCartoonScript::Stage;

Stage picture(int number, int page, int index) { return {number, Kind::Picture, page, index, "", "", false}; }
// The portrait comes before the text here, but Stage stores the text first. Both are plain
// strings, so a swapped pair would still compile.
Stage left(int number, const char* portrait, const char* text) { return {number, Kind::SpeakerLeft, 0, 0, text, portrait, false}; }
Stage right(int number, const char* portrait, const char* text) { return {number, Kind::SpeakerRight, 0, 0, text, portrait, false}; }
// With removePortrait false the last speaker's portrait stays in the view, already invisible after
// its own caption; with true it is taken out.
Stage narration(int number, const char* text, bool removePortrait) {
    return {number, Kind::Narration, 0, 0, text, "", removePortrait};
}

// Stages play in list order, not by number: in the first chapter 7 comes before 6. Numbers run on
// from 1 to 40 across the chapters and must not be 0, which the view uses for "no stage running".
// Each chapter opens with picture 0 of page 0, because that stage builds the page. The table is
// static, so pointers into it outlive any one comic.
const std::array<BattleCartoonScript::Chapter, 4>& chapters() {
    static const std::array<BattleCartoonScript::Chapter, 4> s_chapters = {{
        {{{Layout::TwoStacked, {"warselect/bat1_page1_1", "warselect/bat1_page1_2"}},
          {Layout::ThreeInARow, {"warselect/bat1_page2_1.png", "warselect/bat1_page2_2.png", "warselect/bat1_page2_3.png"}},
          {Layout::Single, {"warselect/bat1_page3"}, true}},
         {picture(1, 0, 0),
          right(2, "warselect/role_qingmu", "青木：“你们都给我小心点，\n这些可都是毒气弹！！"),
          picture(3, 0, 1),
          left(4, "warselect/role_wangai", "王爱：“鬼子们快来了，\n大家注意隐蔽。”"),
          picture(5, 1, 0),
          left(7, "warselect/role_zhanlang", "战狼：“鬼子留下的东西，\n我得把它藏起来。”"),
          picture(6, 1, 1),
          narration(8, "“鬼子寻找毒气弹，血洗了八里庄。”", false),
          picture(9, 1, 2),
          left(10, "warselect/role_zhanlang", "战狼：“爹爹，爹爹！\n我一定会替你报仇！”"),
          picture(11, 2, 0),
          narration(12, "“战狼带着桩子和冬儿加入了八路军。”", false)}},
        {{{Layout::TwoStacked, {"warselect/bat2_page1_1", "warselect/bat2_page1_2"}},
          {Layout::TwoSideBySide, {"warselect/bat2_page2_1", "warselect/bat2_page2_2"}},
          {Layout::Single, {"warselect/bat2_page3"}}},
         {picture(13, 0, 0),
          narration(14, "“与鬼子的多次战斗，损失惨重。”", false),
          picture(15, 0, 1),
          left(16, "warselect/role_wangai", "王爱：“大家小心运送伤员！”"),
          picture(17, 1, 0),
          right(18, "warselect/role_beitiao", "北条：“八嘎，土八路的\n丝拉丝拉的”"),
          picture(19, 1, 1),
          picture(20, 2, 0),
          left(21, "warselect/role_wangai", "王爱：“我们一定要把战狼和\n桩子救出来！”")}},
        {{{Layout::TwoStacked, {"warselect/bat3_page1_1", "warselect/bat3_page1_2"}},
          {Layout::TwoSideBySide, {"warselect/bat3_page2_1", "warselect/bat3_page2_2"}},
          {Layout::Single, {"warselect/bat3_page3"}}},
         {picture(22, 0, 0),
          left(23, "warselect/role_zhanlang", "战狼：“桩子这家伙还\n笑得出来，呵呵”"),
          picture(24, 0, 1),
          right(25, "warselect/role_qingmu", "青木：“老子损失惨重，\n我们需要支援，支援！”"),
          picture(26, 1, 0),
          narration(27, "“日军援军到达，准备对八路军进行包围。”", true),
          picture(28, 1, 1),
          picture(29, 2, 0),
          left(30, "warselect/role_zhanlang", "战狼：“走，跟鬼子干了！”")}},
        {{{Layout::TwoSideBySideCh4Page1, {"warselect/bat4_page1_1", "warselect/bat4_page1_2"}},
          {Layout::TwoSideBySideCh4Page2, {"warselect/bat4_page2_1.png", "warselect/bat4_page2_2.png"}},
          {Layout::Single, {"warselect/bat4_page3"}}},
         {picture(31, 0, 0),
          narration(32, "“在战斗中，桩子与冬儿壮烈牺牲了。”", false),
          picture(33, 0, 1),
          left(34, "warselect/role_wangai", "王爱：“大部队终于来了！\n我们报仇的时机到了！”"),
          picture(35, 1, 0),
          narration(36, "“八路军对盘踞在县城的鬼子发动了一次歼灭战。”", true),
          picture(37, 1, 1),
          left(38, "warselect/role_zhanlang", "战狼：“青木，\n你要为你的罪行付出代价！”"),
          picture(39, 2, 0),
          narration(40, "“到了最终决战的时候了……”", false)}},
    }};
    return s_chapters;
}
}  // namespace

// Index 3 is the last chapter; 4 and -1 give null. The sign is tested before the cast, which would
// turn a negative index into a huge one.
const BattleCartoonScript::Chapter* BattleCartoonScript::chapter(int index) {
    if (index < 0 || index >= static_cast<int>(chapters().size())) return nullptr;
    return &chapters()[static_cast<std::size_t>(index)];
}
