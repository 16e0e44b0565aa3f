// Nodes that record what happened to them, into one shared log, for order tests.
#pragma once

#include "engine/Layer.h"
#include "engine/Scene.h"

#include <string>
#include <vector>

namespace testsupport {

using EventLog = std::vector<std::string>;

// Logs "<name>.<hook>" for each lifecycle hook and "<name>.draw" when drawn. Probes made with
// create() are autoreleased: hold a RefPtr across frames before they are attached.
template <class Base>
class Probe : public Base {
public:
    Probe(EventLog* log, std::string name) : m_log(log), m_name(std::move(name)) { this->init(); }
    static Probe* create(EventLog* log, std::string name) {
        auto* p = new Probe(log, std::move(name));
        p->autorelease();
        return p;
    }
    const std::string& name() const { return m_name; }
    void note(const std::string& what) const { m_log->push_back(m_name + "." + what); }

    void onEnter() override { note("onEnter"); Base::onEnter(); }
    void onEnterTransitionDidFinish() override { note("onEnterTransitionDidFinish"); Base::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("onExitTransitionDidStart"); Base::onExitTransitionDidStart(); }
    void onExit() override { note("onExit"); Base::onExit(); }
    void cleanup() override { note("cleanup"); Base::cleanup(); }
    void draw(engine::Renderer& r, const engine::AffineTransform& t) override { note("draw"); Base::draw(r, t); }

private:
    EventLog* m_log;
    std::string m_name;
};

using ProbeNode = Probe<engine::Node>;
using ProbeScene = Probe<engine::Scene>;
using ProbeLayer = Probe<engine::Layer>;

}  // namespace testsupport
