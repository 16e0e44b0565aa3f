// How the playthrough collects a finished war's chapter-clear award, as a player does: the war
// board's card screen, the award button on the war's card, the award board's Get button, and the
// gold change the game server confirms.
#pragma once

namespace nettest {
class LocalServer;
}

namespace playthrough {

class GameSession;

// The war (1..4) whose last level was just won. From the town with the war board open (on a
// map or the cards): claims the award and checks what it pays (the silver of the war's award,
// the gold as the server's balance says, the war's award flag and no other), that the card no
// longer offers it, and that the board goes on to the cards.
void ClaimChapterAward(GameSession& game, const nettest::LocalServer& local, int war);

}  // namespace playthrough
