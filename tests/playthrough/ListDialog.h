// The town's list dialog (upgrade lists, store) worked as a player works it: opened by a tap on
// what opens it, its cards dragged sideways into view, closed by its own close button. Every
// step fails the test when the dialog does not answer as the player expects.
#pragma once

#include "support/HeadlessApp.h"

#include <functional>

namespace engine {
class Node;
class TableViewCell;
}  // namespace engine

namespace playthrough {

class ListDialogHands {
public:
    // `step` runs one frame; it must outlive these hands.
    ListDialogHands(testsupport::HeadlessApp& app, const std::function<void()>& step) : m_app(app), m_step(step) {}

    void run(double seconds);
    // A tap at the node's centre; fails when a player could not tap it.
    void tap(const engine::Node* node);
    // Taps `opener`, then waits up to `seconds` for the dialog of `kind` with its cards.
    void open(const engine::Node* opener, int kind, double seconds);
    void close();
    // What `part` picks from the card at `index`, the list dragged until it is tappable; null when
    // it never is.
    engine::Node* inView(unsigned index, const std::function<engine::Node*(engine::TableViewCell&)>& part);

private:
    testsupport::HeadlessApp& m_app;
    const std::function<void()>& m_step;
};

}  // namespace playthrough
