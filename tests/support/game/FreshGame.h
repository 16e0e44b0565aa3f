// Puts the game's process-wide state back as a new process has it, so the tests of one suite
// binary run one after another as they do each in its own process: what the test left
// autoreleased, the town's list dialog, sign-in and lottery screens and war board, the mode flags
// and the payment method, the battle model with the store's list, the battle's lists, the profile
// and the endless snapshot, the tutorial record, the catalogue, the banned words, the server link
// (address, signing times), the online count, the requests still in flight and the main thread's
// queue, the network flag, the message box and the boxes shown, the touch registrations, the sound
// manager, the running scene and the actions, the window's scale, the share kind, the analytics
// sink, the engine's caches and the notification trace. The game suite calls it after every test
// (FreshGameEachTest.cpp), whatever its fixture.
#pragma once

namespace testsupport {

void ResetGame();

}  // namespace testsupport
