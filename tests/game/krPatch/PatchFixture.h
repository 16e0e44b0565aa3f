// Headless harness for the patch downloader: the client singleton on a transport chosen by the
// test, frames stepped until the worker thread's replies have been dispatched, and a probe that
// records each download's result code.
#pragma once

#include "krPatch/MyHttpClient.h"
#include "krPatch/myHttpRequest.h"
#include "support/HeadlessApp.h"

#include "engine/HttpTransport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace krpatchtest {

// Records the result codes it is called back with.
class ResultProbe : public engine::Ref {
public:
    static ResultProbe* create() { return engine::createAutoreleased<ResultProbe>(); }
    bool init() { return true; }
    void onDone(int code) { codes.push_back(code); }
    std::vector<int> codes;
};

class PatchFixture : public ::testing::Test {
protected:
    void useTransport(std::shared_ptr<engine::HttpTransport> transport) {
        MyHttpClient::getInstance()->setTransport(std::move(transport));
    }
    void TearDown() override {
        MyHttpClient::destroyInstance();
    }
    // Steps frames until `done` holds; the worker runs in real time, so this also waits (up to 10 s).
    bool stepUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // A download request with a probe as its target; both held by the test.
    struct Download {
        engine::RefPtr<myHttpRequest> request = myHttpRequest::create();
        engine::RefPtr<ResultProbe> probe = ResultProbe::create();
        Download() { request->setResponseCallback(probe.get(), &ResultProbe::onDone); }
    };
    // Runs a download to its result code, or 1 when it never finished.
    int finish(Download& download) {
        stepUntil([&] { return !download.probe->codes.empty(); });
        return download.request->getResultCode();
    }

    testsupport::HeadlessApp app;
};

}  // namespace krpatchtest
