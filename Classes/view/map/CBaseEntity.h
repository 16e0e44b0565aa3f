// Everything that lives on the battlefield (units, drops, projectiles, effects): a facing, a home
// facing, and the battle's shared object lists through which units find each other and the
// battle's end releases everything. The lists and the decided flag live in the battle context;
// outside a battle the lists are absent and every list operation here does nothing.
#pragma once

#include "view/map/CBaseAnimSprite.h"

#include "engine/Containers.h"

class CBaseEntity : public CBaseAnimSprite {
public:
    enum FaceDir { FACE_RIGHT = 0, FACE_LEFT = 1 };

    // The player's side: the hero first, then defences, then soldiers.
    static engine::RefPtr<engine::Array>& m_pMilitary;
    static engine::RefPtr<engine::Array>& m_pEnemies;
    static engine::RefPtr<engine::Array>& m_pMapItems;  // drops on the ground
    static engine::RefPtr<engine::Array>& m_pBullets;   // flying projectiles
    static engine::RefPtr<engine::Array>& m_pEffects;   // effects that remove themselves
    static engine::RefPtr<engine::Array>& m_pDefense;       // never filled
    static engine::RefPtr<engine::Array>& m_pEnemyDefense;  // never filled
    // True once the running battle is decided.
    static bool& m_bGameOver;

    // Both report true whatever the play did.
    bool PlayAnim(const std::string& name, int actId, bool loop) override;
    bool PlayMyAnim(const std::string& name, const std::string& sheet, int frameCount, int anchorX, int anchorY,
                    int actId, bool loop) override;
    // Drops what the object holds on to (targets, launchers, timers, shadow) before it leaves.
    virtual void ReleaseKeepObject() {}

    // Mirrors the picture when the facing is not right.
    void SetFaceDir(FaceDir dir);
    FaceDir GetFaceDir() const { return m_eFaceDir; }
    // The facing when not walking; front-area attacks reach this way. The picture is not touched.
    void SetCampDir(FaceDir dir) { m_eCampDir = dir; }
    FaceDir GetCampDir() const { return m_eCampDir; }

    // Creates or empties every list (members are not stopped) and starts a new battle context.
    static void ResetAllSet();
    // Stops and releases every listed object and forgets the lists; a second call does nothing.
    static void DestroyAllSet();

    static void AddMilitary(CBaseEntity* entity);
    static void AddEnemy(CBaseEntity* entity);
    static void AddMapItems(CBaseEntity* entity);
    static void AddBullet(CBaseEntity* entity);
    static void AddEffect(CBaseEntity* entity);
    // Leaves the battle for good: stopped, detached, released by the list.
    static void RemoveMilitary(CBaseEntity* entity);
    static void RemoveEnemy(CBaseEntity* entity);
    static void RemoveMapItems(CBaseEntity* entity);
    static void RemoveBullet(CBaseEntity* entity);
    static void RemoveEffect(CBaseEntity* entity);
    // Leaves the list but stays on the field, so its death can still be shown.
    static void removeEnemyFromList(CBaseEntity* entity);
    static void removeMilitaryFromList(CBaseEntity* entity);

protected:
    FaceDir m_eFaceDir = FACE_RIGHT;
    FaceDir m_eCampDir = FACE_RIGHT;
};
