// One run of the game's process, headless: the game launched as the desktop host launches it
// (the surface created, the logo video asked of the host and completed), its saves in a folder
// that outlives the run, its screens walked by taps. Every step fails the test when the screen it
// expects does not come within a bounded time.
#pragma once

#include "Barracks.h"
#include "BattleDriver.h"
#include "Store.h"

#include "support/HeadlessApp.h"
#include "support/HeadlessServices.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class TownScene;

namespace playthrough {

class GameSession {
public:
    GameSession(const std::string& saveFolder, uint64_t seed);
    // Quits: the application goes, then the engine's last frame runs.
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // Boot to the title: one logo video asked for, its completion leads on.
    void launch();
    // The nickname typed into the panel of a new player and sent with its button.
    void submitNickname(const std::string& name);
    // The nickname panel of a new player, answered by the server.
    void registerAs(const std::string& name);
    // The title's tap prompt to the town.
    void enterTown();
    // After a loss: waits for the fail dialogue and takes its way to the town.
    void leaveByFailStory();
    // From the town (board open or not) to the battle of the open level, choosing every
    // offered soldier and skill the slots take.
    void startLevel(int level);
    // From the loading that leads to the pre-battle scene on to the battle, choosing every offered
    // soldier and skill the slots take.
    void enterBattleThroughPrewar();
    // A tap on what a player sees of `node`; fails when it cannot be tapped.
    void tapOn(const engine::Node* node);
    // One frame, after the replies to every request in flight have come.
    void step();
    // Whole frames of `step`, rounded up.
    void advance(double seconds);
    // From the board or the town through the upgrade lists of the town's buildings, the silver
    // spent on upgrades (Barracks.h): the town's menus again.
    std::vector<Upgrade> visitBarracks();
    // From the board or the town to the store and back (Store.h); `serverGold` reads the
    // player's gold on the game server. What the gold bought.
    std::optional<Purchase> visitStore(const std::function<uint32_t()>& serverGold);
    // From the board or the town to the store's gold card of `gold` bars, ordered (Store.h).
    void orderGold(int gold);
    // Runs frames until `done` holds; false after `seconds` of game time.
    bool stepUntil(const std::function<bool()>& done, double seconds);

    TownScene* town() const;
    bool inBattle() const;
    // What must never happen on the way: a missing resource, the engine's message box.
    void expectClean() const;

    testsupport::HeadlessApp app;
    testsupport::HeadlessServices services;
    std::map<std::string, int> hostCalls;
    // Runs after every frame of `step` (what a player does whatever the screen, e.g. a box's button).
    std::function<void()> onFrame;

private:
    void toBoardMap(int war);
    void closeBoard();
    void chooseEverything();
    bool m_launched = false;
};

}  // namespace playthrough
