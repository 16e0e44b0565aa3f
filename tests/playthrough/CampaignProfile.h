// The profile of a player with the campaign behind: for the runs of the later modes, which start
// where the campaign ends without playing its wars again.
#pragma once

namespace playthrough {

constexpr int kCampaignLevels = 50;

// The silver under reward key 1 of a campaign level's table row: what its first win pays.
int FirstWinSilver(int level);

// Every campaign level won once: its first star with its honour, its first-win silver and the silver
// its enemies drop, the next level opened; the chapter awards' silver. Saved; the silver is for the
// barracks.
void WinTheCampaign();

}  // namespace playthrough
