// The scene between the town and the pre-battle scene (type 1) and between the pre-battle scene
// and the battle (type 2): it empties the picture caches, queues the animations the next scene
// needs, builds one per 0.1 s tick behind a progress bar, then fades to that scene.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"

#include <string>
#include <vector>

class NumberSprite;

class LoadingScene : public engine::Layer {
public:
    enum SCENE_TYPE { SCENE_TYPE_PREWAR = 1, SCENE_TYPE_FIGHT = 2 };
    static constexpr float kTickSeconds = 0.1f;

    static engine::Scene* scene(int type);
    static LoadingScene* create();
    bool init() override;
    void SetNextScene(int type) { m_eNextScene = type; }
    int sceneType() const { return m_eNextScene; }

    // purgePictureCaches, then the digit frames loaded again.
    static void PurgeCaches();

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    // Covers the whole window in black before the children draw.
    void draw(engine::Renderer& renderer, const engine::AffineTransform& nodeToWorld) override;

    // The 0.1 s tick: one animation built, the bar and percentage updated; at 100 % the fade.
    void PrewarLoadUpdate(float dt);

    // The type-2 queue: the hero, the chosen soldiers and skills with their effects; the level's
    // units (or the endless enemies) with the battle sounds; the level's story roles.
    void LoadMySoldierAndSkillTexture();
    void LoadFightTexture();
    void LoadStoryTexture();
    // Queues what one unit needs; false (with an error box for a bad row) when nothing was queued.
    bool AddToPreloadChar(int unitId);

    // Every animation name queued so far, in queuing order.
    const std::vector<std::string>& queuedNames() const { return m_queued; }
    int getPercent() const { return m_iPercent; }
    engine::Sprite* getBar() const { return m_pBar.get(); }
    int getBarWidth() const { return m_iBarWidth; }
    // The bar's visible width for a percentage (integer division, as the bar is cut).
    int barWidthFor(int percent) const { return m_iBarWidth * percent / 100; }

private:
    bool knownType() const { return m_eNextScene == SCENE_TYPE_PREWAR || m_eNextScene == SCENE_TYPE_FIGHT; }
    // Into the animation cache's preload queue (and the record of queued names).
    void queueAnimation(const std::string& name);
    void showPercent(int percent);
    void leave();

    int m_eNextScene = SCENE_TYPE_PREWAR;
    engine::RefPtr<engine::Sprite> m_pBackground;
    engine::RefPtr<engine::Sprite> m_pBar;
    engine::RefPtr<engine::Sprite> m_pCaption;
    engine::RefPtr<NumberSprite> m_pPercent;
    int m_iBarWidth = 0;
    int m_iBarHeight = 0;
    int m_iPercent = 0;
    std::vector<std::string> m_queued;
};
