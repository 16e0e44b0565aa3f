// Builds the selection entries of the pre-battle panels from the tables at the player's level,
// as the panels offer them and as the profile restores a saved selection.
#pragma once

class SkillIconVO;
class SoldierIconVO;

// New entries at the item's upgrade level, which the caller owns (one reference); null when the
// item's upgrade entry, its unit or skill entry, or the row of that level is missing.
SoldierIconVO* NewSoldierEntry(int id, int level);
SkillIconVO* NewSkillEntry(int id, int level);
