// The tour's layout check: what a screen shows, read from the scene tree. The words on it (text
// labels, digit rows and the titles painted into the pictures the game writes on) stand apart
// and inside the window, no picture drawn after a word hides part of it, no button or icon is
// cut by the window's edge, and nothing is drawn over the control a lesson lights, neither a
// node nor the lesson's own message box. Each finding names its nodes: a label by its text, digits by
// theirs, a picture by its name.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"

#include <optional>
#include <string>
#include <vector>

namespace tour {

// Overlaps meant by the design, with the reason; the names are the findings' node names, "*" any.
struct IntendedOverlap {
    const char* first;
    const char* second;
    const char* reason;
};

struct LayoutScreen {
    const engine::Node* root = nullptr;
    engine::Size window;
    // The window boxes a lesson's spotlight lets through (none without a lesson), and where the
    // lesson's message box is.
    std::vector<engine::Rect> spotlight;
    std::optional<engine::Rect> lessonPanel;
};

// Every finding on the screen, one line each.
std::vector<std::string> CheckLayout(const LayoutScreen& screen);
// The same with another table of intended overlaps (the tour uses its own).
std::vector<std::string> CheckLayout(const LayoutScreen& screen, const std::vector<IntendedOverlap>& intended);

}  // namespace tour
