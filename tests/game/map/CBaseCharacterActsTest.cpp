// Settings, acts and event chains: jitter, event timing and interruption, random branches, cycles,
// walking and depth.
#include "BattleFixture.h"

#include "view/map/BattleContext.h"

namespace battletest {
namespace {

// Each test describes art, events and units as table records, loads them, spawns a unit and gives
// it an act or a walk. Events of type 5 play a sound, so soundFrames() can read from the audio
// record which events ran and on which frame. Animation frames last 0.08 s and the application
// steps 60 frames a second, which is where the expected frame numbers come from.
class CBaseCharacterActsTest : public BattleFixture {
protected:
    // Frame (from now) at which each sound file first started, stepping up to `frames`.
    std::map<std::string, int> soundFrames(int frames) {
        // Each frame goes through all sounds played since the audio record was last cleared, and
        // emplace() keeps the frame stored first. A sound that was already in the record before
        // the call is therefore entered as frame 1.
        std::map<std::string, int> first;
        for (int f = 1; f <= frames; ++f) {
            app().step(1);
            for (const std::string& path : soundsPlayed()) {
                const std::string file = path.substr(path.rfind('/') + 1);
                first.emplace(file, f);
            }
        }
        return first;
    }
};

TEST_F(CBaseCharacterActsTest, EventsFireAtTheirDelayFromTheActStartAndAnInterruptCancelsTheRest) {
    standardArt(201, 20, 20131);
    // `delay` counts animation frames of 0.08 s, so 5 means 0.4 s; `next` leads on to the event
    // after it.
    event(20131, {{"type", 5}, {"delay", 5}, {"next", 20132}}, {{"t1", "sound/five.wav"}});
    event(20132, {{"type", 5}, {"delay", 10}}, {{"t1", "sound/ten.wav"}});
    sound(2000021, "sound/five.wav");
    sound(2000022, "sound/ten.wav");
    standardUnit(2001, 201);
    load();
    CBaseCharacter* unit = spawn(2001, 800);
    unit->PlayActById(CBaseCharacter::ACT_ATTACK);
    std::map<std::string, int> fired = soundFrames(60);
    // 0.4 s and 0.8 s, plus the frame on which the handler call runs.
    EXPECT_EQ(fired["five.wav"], 26);
    // 0.8 s are 48 frames, plus the first one, which passes no time, plus the one for the handler:
    // 50. The delay 10 counts from the start of the act; counted from the event before, it would
    // give 1.2 s and frame 74.
    EXPECT_EQ(fired["ten.wav"], 50);

    // The record is emptied, or ten.wav from the first part would be found again below.
    services().audio().clear();
    unit->PlayActById(CBaseCharacter::ACT_ATTACK);
    // 0.5 s lies between the two events, so five.wav has played and ten.wav is still waiting.
    app().advance(0.5);
    unit->PlayActById(CBaseCharacter::ACT_IDLE);
    fired = soundFrames(60);
    EXPECT_FALSE(fired.contains("ten.wav")) << "interrupted at 0.5 s";
    // The one sound is five.wav from before the interruption.
    EXPECT_EQ(soundsPlayed().size(), 1u);
}

TEST_F(CBaseCharacterActsTest, ARepeatedAttackKeepsItsAnimationButSchedulesItsEventsAgain) {
    standardArt(201, 20, 20131);
    event(20131, {{"type", 5}, {"delay", 5}}, {{"t1", "sound/five.wav"}});
    sound(2000021, "sound/five.wav");
    standardUnit(2001, 201);
    load();
    CBaseCharacter* unit = spawn(2001, 800);
    unit->PlayActById(CBaseCharacter::ACT_ATTACK);
    app().advance(0.3);
    const engine::Action* playing = unit->GetSprite()->getActionByTag(-1);
    unit->PlayActById(CBaseCharacter::ACT_ATTACK);
    EXPECT_EQ(unit->GetSprite()->getActionByTag(-1), playing) << "the running animation is not restarted";
    const std::map<std::string, int> fired = soundFrames(40);
    // The first request had 0.1 s left to its event. Had it stayed scheduled, the sound would have
    // come after about 8 frames, and soundFrames() would have kept that earlier number.
    EXPECT_EQ(fired.at("five.wav"), 26) << "counted from the second request";
}

TEST_F(CBaseCharacterActsTest, RandomBranchesPickByTheirThresholds) {
    struct Case {
        const char* thresholds;
        int roll;
        const char* anim;   // the frame the act shows
        const char* sound;  // the branch's event
    };
    // The thresholds are tried in order and the first one the roll gets past picks the branch; if
    // there is none, the fifth is taken. A roll of 60 fails 80 but passes 50, which is branch b. A
    // roll of 10 fails 80, 50 and 20 and passes 0, which is d. A roll of 89 fails all four 90s,
    // which leaves e.
    const Case cases[] = {
        {"80,50,20,0", 85, "p201_attack_a0000", "b0.wav"},
        {"80,50,20,0", 60, "p201_attack_b0000", "b1.wav"},
        {"80,50,20,0", 10, "p201_attack_d0000", "b3.wav"},
        {"90,90,90,90", 89, "p201_attack_e0000", "b4.wav"},
        {"80,50", 10, "p201_attack_c0000", "b2.wav"},  // the missing thresholds count as 0
    };
    standardArt(201, 10, 20131);
    const char* names[] = {"p201_attack_a", "p201_attack_b", "p201_attack_c", "p201_attack_d", "p201_attack_e"};
    // Texture, event and sound of a branch share the index b, so the shown frame and the heard
    // file must point to the same branch.
    for (int b = 0; b < 5; ++b) {
        texture(20110 + b, names[b], 4, "role/p201_");
        event(20140 + b, {{"type", 5}}, {{"t1", "sound/b" + std::to_string(b) + ".wav"}});
        sound(2000021 + b, "sound/b" + std::to_string(b) + ".wav");
    }
    int id = 20150;
    for (const Case& c : cases) {
        // The events differ in t6 alone: p1 to p5 are the events of the branches and t1 to t5
        // their animations.
        event(id++, {{"type", 7}, {"p1", 20140}, {"p2", 20141}, {"p3", 20142}, {"p4", 20143}, {"p5", 20144}},
              {{"t1", names[0]}, {"t2", names[1]}, {"t3", names[2]}, {"t4", names[3]}, {"t5", names[4]},
               {"t6", c.thresholds}});
    }
    character(202, {{1, {20101, 0}}, {3, {20103, 20150}}});
    // The thresholds belong to the event, so each case needs its own event, art record and unit,
    // matched by i. In the art record each act has its texture id and then its event id, with 0
    // for none.
    for (int i = 0; i < 5; ++i) character(210 + i, {{1, {20101, 0}}, {3, {20103, 20150 + i}}});
    for (int i = 0; i < 5; ++i) standardUnit(2010 + i, 210 + i);
    load();
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(std::string(c.thresholds) + " roll " + std::to_string(c.roll));
        CBaseCharacter* unit = spawn(2010 + static_cast<int>(i), 800);
        services().audio().clear();
        // The roll is set after the spawn and just before the act, so that it is the act that uses
        // it.
        BattleContext::Get().Outcome().script({c.roll});
        unit->PlayActById(CBaseCharacter::ACT_ATTACK);
        EXPECT_EQ(unit->GetSprite()->sourceName(), c.anim);
        const std::map<std::string, int> fired = soundFrames(3);
        // One sound means that the other four branches stayed silent, not merely that the right
        // one played.
        EXPECT_EQ(fired.size(), 1u);
        EXPECT_TRUE(fired.contains(c.sound));
    }
}

TEST_F(CBaseCharacterActsTest, ABranchWithoutANameKeepsTheActsOwnAnimationAndEvent) {
    standardArt(201, 10, 20150);
    // None of t1 to t5 is given, so whichever branch the roll picks, it has no name.
    event(20150, {{"type", 7}, {"p1", 20140}}, {{"t6", "0,0,0,0"}});
    event(20140, {{"type", 5}}, {{"t1", "sound/branch.wav"}});
    sound(2000021, "sound/branch.wav");
    standardUnit(2001, 201);
    load();
    CBaseCharacter* unit = spawn(2001, 800);
    unit->PlayActById(CBaseCharacter::ACT_ATTACK);
    EXPECT_EQ(unit->GetSprite()->sourceName(), "p201_attack0000");
    EXPECT_TRUE(soundFrames(3).empty()) << "the branch event does not run; the type-7 event itself does nothing";
}

TEST_F(CBaseCharacterActsTest, ChainAndSiblingRingsFireEachEventOnce) {
    standardArt(201, 10, 20131);
    // 20131 -> 20132 -> 20131 as a chain; 20133 and 20134 siblings of each other.
    event(20131, {{"type", 5}, {"next", 20132}, {"sibling", 20133}}, {{"t1", "sound/a.wav"}});
    // The link back to 20131 closes the chain. Walking it has to remember which events it has
    // seen, or it would never come to an end.
    event(20132, {{"type", 5}, {"delay", 1}, {"next", 20131}}, {{"t1", "sound/b.wav"}});
    event(20133, {{"type", 5}, {"sibling", 20134}}, {{"t1", "sound/c.wav"}});
    event(20134, {{"type", 5}, {"sibling", 20133}}, {{"t1", "sound/d.wav"}});
    for (const char* f : {"a", "b", "c", "d"}) sound(2000021 + (*f - 'a'), std::string("sound/") + f + ".wav");
    standardUnit(2001, 201);
    load();
    CBaseCharacter* unit = spawn(2001, 800);
    unit->PlayActById(CBaseCharacter::ACT_ATTACK);
    const std::map<std::string, int> fired = soundFrames(20);
    // The total is checked on the list itself, because the map holds each file once and would hide
    // an event that fired twice.
    EXPECT_EQ(soundsPlayed().size(), 4u);
    EXPECT_EQ(fired.at("a.wav"), fired.at("c.wav")) << "siblings fire together";
    EXPECT_EQ(fired.at("a.wav"), fired.at("d.wav"));
}

TEST_F(CBaseCharacterActsTest, UnitsOfOneKindDriftApartWithinTheirJitter) {
    standardArt(201);
    standardUnit(2001, 201, 1000, 100, 1000, 50, 120);
    // The smallest speed and a range of 0 are the edge cases that must come out unchanged.
    standardUnit(2002, 201, 1000, 100, 1000, 1, 0);
    load();
    std::set<float> speeds;
    std::set<int> ranges;
    // Forty units give both speeds a chance to turn up; the exact set below fails if one of them
    // is missing.
    for (int i = 0; i < 40; ++i) {
        CBaseCharacter* unit = spawn(2001, 800);
        speeds.insert(unit->GetMoveSpeed());
        ranges.insert(unit->GetAttackRange());
        CBaseCharacter* slow = spawn(2002, 800);
        EXPECT_FLOAT_EQ(slow->GetMoveSpeed(), 1) << "a speed of 1 gets no jitter";
        EXPECT_EQ(slow->GetAttackRange(), 0) << "a range of 0 stays 0";
    }
    EXPECT_EQ(speeds, (std::set<float>{50, 51}));
    EXPECT_GE(*ranges.begin(), 120);
    EXPECT_LE(*ranges.rbegin(), 127);
    EXPECT_GT(ranges.size(), 4u);
}

TEST_F(CBaseCharacterActsTest, MoveToDestWalksByTheHorizontalDistanceAndIsIgnoredWhileBusy) {
    standardArt(201);
    standardUnit(2001, 201, 1000, 100, 1000, 100, 120);
    load();
    CBaseCharacter* unit = spawn(2001, 800, 320);
    // Setting the speed directly removes the jitter of the spawn, so the distances below can be
    // worked out exactly.
    unit->SetMoveSpeed(100);
    unit->MoveToDest(600, 280);
    EXPECT_EQ(unit->GetCharState(), CBaseCharacter::STATE_MOVE);
    EXPECT_EQ(unit->GetFaceDir(), CBaseEntity::FACE_LEFT);
    app().advance(1.0);
    // The first of the 60 frames passes no time, so the unit has walked 98.3 pixels and stands at
    // 701.7; the tolerance of 2 covers that.
    EXPECT_NEAR(unit->getPositionX(), 700, 2) << "200 pixels at 100 per second";
    unit->MoveToDest(1000, 280);  // retargets the walk
    EXPECT_EQ(unit->GetFaceDir(), CBaseEntity::FACE_RIGHT);
    // The 300 pixels from about 700 to 1000 take 3 s, and the extra 0.1 s lets the walk end
    // exactly on its target.
    app().advance(3.1);
    EXPECT_FLOAT_EQ(unit->getPositionX(), 1000);
    EXPECT_FLOAT_EQ(unit->getPositionY(), 280);

    for (CBaseCharacter::CharState busy : {CBaseCharacter::STATE_ATTACK, CBaseCharacter::STATE_HURT,
                                           CBaseCharacter::STATE_SKILL, CBaseCharacter::STATE_TRAPPED}) {
        unit->SetCharState(busy);
        unit->MoveToDest(200, 280);
        EXPECT_EQ(unit->GetCharState(), busy);
        // The walk before this loop has ended, so an action under this tag could only come from
        // the refused call.
        EXPECT_EQ(unit->getActionByTag(CBaseCharacter::kTagWalk), nullptr);
    }
}

TEST_F(CBaseCharacterActsTest, ANonWalkingActTurnsBackHomeAndDepthChangesOnlyAtTheNextAct) {
    standardArt(201);
    standardUnit(2001, 201, 1000, 100, 1000, 100, 120);
    load();
    CBaseCharacter* unit = spawn(2001, 800, 320);
    // Depth grows as y falls: 768 - 320 = 448 here, and 768 - 200 = 568 after the walk. Units
    // lower on the field are drawn in front.
    EXPECT_EQ(unit->getZOrder(), 448);
    unit->MoveToDest(1000, 200);
    EXPECT_EQ(unit->GetFaceDir(), CBaseEntity::FACE_RIGHT);
    app().advance(2.1);
    EXPECT_EQ(unit->getZOrder(), 448) << "not reordered during the walk";
    unit->PlayActById(CBaseCharacter::ACT_IDLE);
    EXPECT_EQ(unit->getZOrder(), 568);
    EXPECT_EQ(unit->GetFaceDir(), CBaseEntity::FACE_LEFT) << "back to its home facing";
}

TEST_F(CBaseCharacterActsTest, ForceStoppedIdlesAndFlagsTheUnit) {
    standardArt(201);
    standardUnit(2001, 201, 1000, 100, 1000, 100, 120);
    load();
    CBaseCharacter* unit = spawn(2001, 800, 320);
    unit->MoveToDest(500, 320);
    unit->ForceStopped();
    EXPECT_TRUE(unit->IsStopped());
    EXPECT_EQ(unit->GetCharState(), CBaseCharacter::STATE_IDLE);
    // The second of waiting shows that the walk itself is gone; the idle state alone would not
    // prove it.
    app().advance(1);
    EXPECT_FLOAT_EQ(unit->getPositionX(), 800);
    unit->ResetStoppedFlag();
    EXPECT_FALSE(unit->IsStopped());
}

TEST_F(CBaseCharacterActsTest, AMissingActAnimationShowsItsBoxAndTheActsEventsStillRun) {
    // Act 3 has texture 0 but keeps its event, so the act has something to run and nothing to
    // show.
    character(201, {{1, {20101, 0}}, {3, {0, 20131}}});
    texture(20101, "p201_idle", 6);
    event(20131, {{"type", 5}}, {{"t1", "sound/a.wav"}});
    sound(2000021, "sound/a.wav");
    standardUnit(2001, 201);
    load();
    CBaseCharacter* unit = spawn(2001, 800);
    unit->PlayActById(CBaseCharacter::ACT_ATTACK);
    bool named = false;
    // The boxes are searched, not counted, so the test does not depend on how many others appear
    // along the way.
    for (const engine::MessageBoxRecord& box : boxes()) named |= box.text == "角色貼圖id(201) iActId(3) 錯誤!" && box.title == "當機囉";
    EXPECT_TRUE(named);
    EXPECT_EQ(soundFrames(3).size(), 1u);
}

}  // namespace
}  // namespace battletest
