// Every unit that fights (hero, soldiers, enemies, defences, special roles). Its behaviour comes
// from the tables: LoadSetting reads its statistics and attack style, PlayActById plays an act's
// animation and schedules the act's event chain (strikes, shots, effects, sounds, traps, buffs,
// random branches). Attacks and damage are in CBaseCharacterAttack.cpp, buffs and traps in
// CBaseCharacterBuff.cpp. All timing is actions on the unit or its timer node.
#pragma once

#include "view/map/CAttackParams.h"
#include "view/map/CBaseEntity.h"
#include "view/map/CBuffData.h"

#include "krDataInfo/CKrDataDropItem.h"

#include <functional>
#include <set>
#include <string>

class BaseEffect;
class CBaseBullet;
class CKrCharacterInfo;
class CKrEventInfo;
class CKrFarAttackBulletInfo;
class CKrUpCharacter;
class CKrUpCharacterInfo;

class CBaseCharacter : public CBaseEntity, public CAttackParams {
public:
    enum CharSide { SIDE_HERO = 0, SIDE_SOLDIER = 1, SIDE_ENEMY = 3, SIDE_NONE = 4 };
    enum CharKind { KIND_NORMAL = 0, KIND_WALL, KIND_SENTRY, KIND_FAR_SHOT, KIND_TRAP, KIND_SUPPORT };
    enum CharState { STATE_IDLE = 0, STATE_MOVE, STATE_ATTACK, STATE_EXTRA, STATE_HURT, STATE_SKILL, STATE_TRAPPED };
    enum ActId { ACT_IDLE = 1, ACT_WALK = 2, ACT_ATTACK = 3, ACT_HURT = 4, ACT_EXTRA = 6, ACT_ATTACK2 = 7,
                 ACT_SKILL = 8 };

    // Action tags on the unit (walk, trap flight, kick, act events) and on its timer node.
    static constexpr int kTagWalk = 1;
    static constexpr int kTagTrapFlight = 6;
    static constexpr int kTagKick = 7;
    static constexpr int kTagActEvent = 3001;
    static constexpr int kTagAttackCD = 4001;
    static constexpr int kTagBuffAttack = 5001;
    static constexpr int kTagBuffAttackIcon = 5002;  // node tag of the icon
    static constexpr int kTagBuffHP = 6001;
    static constexpr int kTagBuffHPIcon = 6002;      // node tag of the regeneration picture
    static constexpr int kTagDebuffFire = 7001;
    static constexpr int kTagDebuffAttack = 8001;
    static constexpr int kTagDebuffAttackIcon = 8002;  // node tag of the icon
    static constexpr float kEventFrame = 0.08f;       // seconds per event delay frame
    static constexpr int kDepthBase = 768;            // units stand at z = 768 - y

    static int ms_iTotalCharacterCnt;

    static CBaseCharacter* create();
    CBaseCharacter();
    ~CBaseCharacter() override;

    virtual void setShadow(engine::Sprite* shadow) { m_pShadow = shadow; }
    // Takes the shadow off the field and forgets it.
    void RemoveShadow();
    virtual void LoadSetting(int unitId, int level);
    // The per-frame step; here only the shadow follows the unit.
    virtual void Update(float dt);
    // A walk started by MoveToDest arrived.
    virtual void runToCallback() {}
    virtual void onAttackCallback(engine::Ref* eventId);
    virtual void PlayActById(int act);
    virtual void onAttackCD() { m_bAttackCDing = false; }
    virtual void SetAttackTarget(CBaseCharacter* target) { m_pAttackTarget = target; }
    virtual void checkTarget() {}
    // Loses blood (a negative amount heals); posts the death at < 1.
    virtual void beHurt(int amount);
    // Removes the shadow and stops every action of the unit.
    virtual void destory();
    // Appends to `result` every candidate the carrier's area reaches.
    virtual void FindRangeTarget(CBaseBullet* carrier, engine::Array* candidates, engine::Array* result,
                                 bool frontOnly, int reach);
    virtual void ProcessBulletHitResult(CBaseBullet* carrier);
    // A short blink when a hero's hit leaves the unit alive; only enemies blink.
    virtual void hurtBlink() {}
    // Only an enemy can be a building; skills and roles pass buildings over.
    virtual bool isBuilding() const { return false; }

    void ReleaseKeepObject() override;

    // --- Settings and acts ---------------------------------------------------------------------
    bool InitSkillData(int skillId, int level);
    void doSibEvent(engine::Ref* eventId);
    void SetTargetPos(const engine::Vec2& position, bool moveThere);
    const engine::Vec2& GetTargetPos() const { return m_targetPos; }
    // Walks to the point (ignored while attacking, hurt, casting or trapped).
    void MoveToDest(float x, float y);
    void ForceStopped();
    void ResetStoppedFlag() { m_bStopped = false; }
    void SetAutoUniqueID();
    void ClearAttackParams() { static_cast<CAttackParams&>(*this) = CAttackParams(); }

    // --- Attacks and damage --------------------------------------------------------------------
    void onDirectAttack();
    void onLinearShot2();
    void onCurveShot2();
    void onLinearShot(engine::Ref* eventId);
    void onCurveShot(engine::Ref* eventId);
    void onPlayEffect(engine::Ref* eventId);
    void onPlaySound(engine::Ref* eventId);
    void ShotLinear(int textureId, const engine::Vec2& start, const engine::Vec2& aim);
    void ShotCurve(int textureId, const engine::Vec2& start, const engine::Vec2& aim);
    void StartAttackCD();
    bool IsAttackCDing() const { return m_bAttackCDing; }
    CBaseCharacter* GetAttackTarget() const { return m_pAttackTarget.get(); }
    // The attack with buffs applied: attack up hides attack down.
    int GetAttackPoint() const;
    void showAddBloodEffect();
    // Knocked 150 back in a 0.4 s jump, then marches on to the player's end.
    void beKicked();
    void SetDropItem(const CKrDataDropItem& drop) { m_DropItem = drop; }
    const CKrDataDropItem& GetDropItem() const { return m_DropItem; }

    // --- Buffs and traps -----------------------------------------------------------------------
    void doBuff(const CBuffData& buff);
    void doBuffAttack(const CBuffData& buff);
    void doDebuffAttack(const CBuffData& buff);
    void doBuffHP(const CBuffData& buff);
    void doDebuffFire(const CBuffData& buff);
    void endBuffAttack();
    void endDebuffAttack();
    void onBuffHPCallback();
    void onDebuffFireCallback();
    void effectBuffAttack();
    void effectDebuffAttack();
    void effectBuffHP();
    void effectDebuffFire();
    void onBuff(engine::Ref* eventId);
    void onTrap(engine::Ref* eventId);
    // Flung from `point` (200 above the trap) into the trap; dies where it lands.
    void BeTrapped(const engine::Vec2& point);
    void endTrappedCallback();

    // --- Accessors -----------------------------------------------------------------------------
    // The animation name of a texture record, "" when there is none.
    static std::string AnimOfTexture(int textureId);
    CKrUpCharacter* GetUpCharacter() const { return m_pUpCharacter.get(); }
    CKrCharacterInfo* GetKrCharacterInfo() const { return m_pCharacterInfo.get(); }
    CKrFarAttackBulletInfo* GetFarAttackInfo() const { return m_pFarAttack.get(); }
    engine::Sprite* getShadow() const { return m_pShadow.get(); }
    engine::Sprite* GetTimerNode() const { return m_pTimerNode.get(); }
    CharState GetCharState() const { return m_eCharState; }
    void SetCharState(CharState state) { m_eCharState = state; }
    CharSide GetSide() const { return m_eSide; }
    void SetSide(CharSide side) { m_eSide = side; }
    CharKind GetKind() const { return m_eKind; }
    void SetKind(CharKind kind) { m_eKind = kind; }
    int GetBlood() const { return m_iBlood; }
    void SetBlood(int blood) { m_iBlood = blood; }
    int GetTotalBlood() const { return m_iTotalBlood; }
    int GetAttack() const { return m_iAttack; }
    float GetMoveSpeed() const { return m_fMoveSpeed; }
    void SetMoveSpeed(float speed) { m_fMoveSpeed = speed; }
    int GetAttackRange() const { return m_iAttackRange; }
    void SetAttackRange(int range) { m_iAttackRange = range; }
    int GetAttackInterval() const { return m_iAttackInterval; }
    int GetDefaultY() const { return m_iDefaultY; }
    void SetDefaultY(int y) { m_iDefaultY = y; }
    int GetUniqueID() const { return m_iUniqueID; }
    void SetUniqueID(int id) { m_iUniqueID = id; }
    int GetUnitID() const { return m_iUnitID; }
    int GetTextureID() const { return m_iTextureID; }
    int GetLevel() const { return m_iLevel; }
    bool IsStopped() const { return m_bStopped; }
    bool IsUntargetable() const { return m_bUntargetable; }
    void SetUntargetable(bool untargetable) { m_bUntargetable = untargetable; }
    bool CanBeTrapped() const { return m_bCanBeTrapped; }
    bool IsTrapped() const { return m_eCharState == STATE_TRAPPED; }
    const CBuffData& GetBuffAttack() const { return m_buffAttack; }
    const CBuffData& GetBuffHP() const { return m_buffHP; }
    const CBuffData& GetDebuffFire() const { return m_debuffFire; }
    const CBuffData& GetDebuffAttack() const { return m_debuffAttack; }

protected:
    // -1 when facing left, else 1: offsets along x turn with the unit.
    float Dir() const { return m_eFaceDir == FACE_LEFT ? -1.f : 1.f; }
    // Schedules one event of an act's chain.
    void ScheduleEvent(const CKrEventInfo* event);
    // The other side's list (or the own side's when `ownSide`).
    engine::Array* SideList(bool ownSide) const;
    // The nearest unit of `units` at or ahead of x `from` (to the right when `right`) that is
    // targetable, alive, not trapped and `accepted`; of two at one x, the earlier in the list.
    template <class Accept>
    static CBaseCharacter* NearestAhead(engine::Array* units, float from, bool right, Accept accepted);
    // The shot the far-attack record describes, straight or arcing.
    void ShootByRecord(bool straight);
    // The shot an act's event describes.
    void ShootByEvent(engine::Ref* eventId, bool straight);
    // Launches one projectile at the target, straight or arcing.
    void Shoot(bool straight, int textureId, const engine::Vec2& start, const engine::Vec2& aim);
    // A spark on the unit for a while (the hurt and heal sparks).
    void ShowSpark(engine::WeakRef<BaseEffect>& slot, const char* anim, const engine::Vec2& at, float seconds);

    engine::RefPtr<CBaseCharacter> m_pAttackTarget;
    engine::RefPtr<CKrUpCharacterInfo> m_pUpCharInfo;
    engine::RefPtr<CKrUpCharacter> m_pUpCharacter;
    engine::RefPtr<CKrCharacterInfo> m_pCharacterInfo;
    engine::RefPtr<CKrFarAttackBulletInfo> m_pFarAttack;
    engine::RefPtr<engine::Sprite> m_pTimerNode;
    bool m_bAttackCDing = false;
    int m_iDepth = -1;
    int m_iDefaultY = 0;
    engine::RefPtr<engine::Sprite> m_pShadow;
    CBuffData m_buffAttack;
    CBuffData m_buffHP;
    CBuffData m_debuffFire;
    CBuffData m_debuffAttack;
    CharState m_eCharState = STATE_IDLE;
    int m_iAttack = 0;
    float m_fMoveSpeed = 1;  // pixels per second
    int m_iAttackRange = 250;
    int m_iAttackInterval = 0;  // ms
    engine::Vec2 m_targetPos;
    int m_iTotalBlood = 0;
    engine::WeakRef<BaseEffect> m_pHurtEffect;
    engine::WeakRef<BaseEffect> m_pAddBloodEffect;
    bool m_bStopped = false;
    bool m_bUntargetable = false;
    bool m_bCanBeTrapped = true;
    int m_iBlood = 0;
    int m_iUniqueID = 0;
    int m_iUnitID = 0;
    int m_iTextureID = 0;
    int m_iLevel = 0;
    CharSide m_eSide = SIDE_NONE;
    CKrDataDropItem m_DropItem;
    CharKind m_eKind = KIND_NORMAL;

private:
    enum class AttackChange { Up, Down };

    void doSibEvent(int eventId, std::set<int>& visited);
    // Runs `then` `seconds` from now on the timer node (which the caller has checked), tagged `tag`.
    void RunOnTimer(float seconds, int tag, std::function<void()> then);
    CBuffData& SlotOf(AttackChange change);
    // The attack up or down slot holds the buff for its duration; its icon follows the slot.
    void HoldAttackChange(AttackChange change, const CBuffData& buff);
    void EndAttackChange(AttackChange change);
    void ShowAttackChange(AttackChange change);
};

template <class Accept>
CBaseCharacter* CBaseCharacter::NearestAhead(engine::Array* units, float from, bool right, Accept accepted) {
    if (!units) return nullptr;
    CBaseCharacter* kept = nullptr;
    for (engine::Ref* member : *units) {
        auto* unit = static_cast<CBaseCharacter*>(member);
        if (unit->IsUntargetable() || unit->IsTrapped() || unit->GetBlood() <= 0 || !accepted(*unit)) continue;
        const float x = unit->getPositionX();
        if (right ? x < from : x > from) continue;
        if (!kept || (right ? x < kept->getPositionX() : x > kept->getPositionX())) kept = unit;
    }
    return kept;
}
