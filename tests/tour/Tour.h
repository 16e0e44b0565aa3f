// The screenshot tour: the game in the desktop host in this process, as the host's own main
// starts it, against the local game server on loopback, driven frame by frame by mouse taps on
// what the scene shows. Each screen it reaches is checked (a picture, not one flat colour; the
// pictures the screen is made of present in the scene tree; no resource missing; no "Assert
// error" box) and kept as <build>/tour/NN-name.png for a reader to look at.
#pragma once

#include "DesktopHost.h"

#include "support/LoopbackGameServer.h"
#include "support/TempDir.h"

#include "engine/Node.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace tour {

class Tour {
public:
    // The data folder holds what the test wrote there first (a returning player's profile).
    Tour();
    ~Tour();
    Tour(const Tour&) = delete;
    Tour& operator=(const Tour&) = delete;

    const std::string& dataFolder() const { return m_data; }
    korvath::server::GameServer& server() { return m_server->server(); }
    // The folder of the lists the server serves (a copy of the shipped ones the test may change).
    const std::string& listFolder() const { return m_lists; }

    // Opens the window and starts the game; false when either could not start.
    bool open();
    // Opens the game of a returning player and taps the title's prompt: the town, settled.
    void openToTown();
    // The two halves of openToTown: the title with its prompt, then the tap to the town.
    void openToTitle();
    void titleToTown();
    // Frames of 1/60 s.
    void frames(int count);
    void seconds(double time) { frames(int(time * 60 + 0.5)); }
    // Runs frames until `done` holds; false after `time` seconds of game time.
    bool until(const std::function<bool()>& done, double time = 30);
    // A mouse tap at a point of the design space (bottom left based), down and up two frames apart.
    void tapAt(float x, float y);
    // A finger held still at a point for `time` seconds, then lifted.
    void hold(float x, float y, double time);
    // A tap on the centre of what a player sees of the node; fails the test when it is not there
    // or cannot be tapped.
    void tap(const engine::Node* node);
    // A tap on the first shown sprite made from the picture, under `root` (null: the running scene).
    void tapPicture(const std::string& picture, engine::Node* root = nullptr);
    void type(const std::string& text);
    void back();

    // The shot of the screen now, checked and kept under the name; `pictures` must each be shown
    // by some visible sprite of the running scene. A dark screen (black at its corner) may show little.
    enum class Look { Picture, Dark };
    void shoot(const std::string& name, std::initializer_list<const char*> pictures, Look look = Look::Picture);

    // The first visible sprite made from the picture under `root` (null: the running scene), or null.
    static engine::Node* shown(const std::string& picture, engine::Node* root = nullptr);

private:
    void pushMouse(int kind, float x, float y);

    testsupport::TempDir m_folder;
    std::string m_data;
    std::string m_lists;
    std::unique_ptr<testsupport::LoopbackGameServer> m_server;
    std::unique_ptr<desktop::DesktopHost> m_host;
    bool m_open = false;
};

}  // namespace tour
