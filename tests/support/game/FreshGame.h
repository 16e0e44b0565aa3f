// Puts the game's process-wide state back as a new process has it, so the tests of one suite
// binary run one after another as they do each in its own process: the town's list dialog,
// sign-in and lottery screens, the mode flags, the battle model and the battle's lists, the
// profile and the endless snapshot, the tutorial record, the catalogue, the banned words, the
// server link's address and network flag, the message boxes shown, the sound manager, the
// engine's caches and the notification trace. The game suite calls it after every test
// (FreshGameEachTest.cpp), whatever its fixture.
#pragma once

namespace testsupport {

void ResetGame();

}  // namespace testsupport
