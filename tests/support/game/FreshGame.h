// Puts the game's process-wide state back as a new process has it, so the tests of one suite
// binary run one after another (or shuffled) as they do each in its own process: the profile and
// the endless snapshot, the battle model and the battle's lists, the mode flags, the tutorial
// record, the catalogue, the sound manager, the engine's caches and the notification trace.
// The game suites call it after every test (FreshGameEachTest.cpp), whatever its fixture.
#pragma once

namespace testsupport {

void ResetGame();

}  // namespace testsupport
