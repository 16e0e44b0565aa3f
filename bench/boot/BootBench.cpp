// Boot to the title's first frame, the game's work only: the host's renderer-init call and the
// frames up to the video request; then, the video skipped, what its end sets off (every table,
// the three save files and the banned-word list loaded, the title scene built) and the frames of
// the fade until the title is drawn. Each boot runs in a fresh process, on a save folder a first
// start filled; the median of the runs is the figure (target 30 ms).
// Usage: bench_boot [runs, default 15]
#include "support/HeadlessApp.h"

#include "app/GameEntry.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Jni.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "net/HostEntry.h"
#include "view/scene/LoginScene.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr const char* kDevice = "0123456789abcdef0123456789abcdef01234567";
constexpr int kMaxFrames = 600;

// Milliseconds of wall time and of this thread's CPU time.
struct Stamp {
    std::chrono::steady_clock::time_point wall = std::chrono::steady_clock::now();
    double cpu = [] {
        timespec now{};
        ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
    }();
};

double wallMs(const Stamp& from, const Stamp& to) {
    return std::chrono::duration<double, std::milli>(to.wall - from.wall).count();
}

double cpuMs(const Stamp& from, const Stamp& to) { return to.cpu - from.cpu; }

bool titleShown() {
    engine::Director* director = engine::Director::getInstance();
    if (director->isInTransition()) return false;
    const engine::Scene* scene = director->getRunningScene();
    if (!scene) return false;
    return std::any_of(scene->getChildren().begin(), scene->getChildren().end(),
                       [](const auto& child) { return dynamic_cast<LoginScene*>(child.get()) != nullptr; });
}

// One boot in this process; prints the CPU milliseconds of its three steps (launch, data, title)
// and the wall milliseconds of the whole. The save folder
// holds what a first start wrote, or is filled now (`prepare`).
int boot(const std::string& saves, bool prepare) {
    engine::Log::setMinimumLevel(engine::LogLevel::Error);
    testsupport::HeadlessApp app(testsupport::HeadlessApp::Options{{kWidth, kHeight}, {kWidth, kHeight}, 1});
    engine::NotificationCenter::getInstance().setTrace(false);  // the trace is for tests
    engine::FileUtils::getInstance().setResourceRoot(KORVATH_BENCH_RESOURCES);
    engine::FileUtils::getInstance().setWritablePath(saves);
    bool videoAsked = false;
    engine::jni::registerStaticMethod("com/qltgames/korvath/Korvath", "playVideo", "()V",
                                      [&videoAsked](const engine::jni::Object&, auto) {
                                          videoAsked = true;
                                          return engine::jni::Value{};
                                      });

    const Stamp start;
    GameEntry::onSurfaceCreated(kWidth, kHeight);
    if (!app.runUntil([&videoAsked] { return videoAsked; }, kMaxFrames)) return 1;
    const Stamp video;
    HostEntry::logoVideoComplete(kDevice);
    const Stamp loaded;
    if (!app.runUntil(titleShown, kMaxFrames)) return 1;
    const Stamp title;
    if (!prepare)
        std::printf("%.3f %.3f %.3f %.3f\n", cpuMs(start, video), cpuMs(video, loaded), cpuMs(loaded, title),
                    wallMs(start, title));
    GameEntry::destroyApplication();
    return 0;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// Runs this program again with `arguments`; its output, or nothing on a failure.
std::optional<std::string> runChild(const std::string& arguments) {
    std::array<char, 4096> self{};
    const ssize_t length = ::readlink("/proc/self/exe", self.data(), self.size() - 1);
    if (length <= 0) return std::nullopt;
    const std::string command = "'" + std::string(self.data(), static_cast<std::size_t>(length)) + "' " + arguments;
    std::FILE* child = ::popen(command.c_str(), "r");
    if (!child) return std::nullopt;
    std::string output;
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), child)) output += buffer.data();
    if (::pclose(child) != 0) return std::nullopt;
    return output;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && (std::string(argv[1]) == "--boot" || std::string(argv[1]) == "--prepare"))
        return boot(argv[2], std::string(argv[1]) == "--prepare");
    const int runs = argc > 1 ? std::atoi(argv[1]) : 15;
    if (runs < 1) {
        std::fprintf(stderr, "usage: %s [runs]\n", argv[0]);
        return 2;
    }
    std::string folder = (std::filesystem::temp_directory_path() / "bench-boot-XXXXXX").string();
    if (!::mkdtemp(folder.data())) return 1;
    folder += "/";
    if (!runChild("--prepare '" + folder + "'")) {
        std::fprintf(stderr, "the first start failed\n");
        return 1;
    }
    std::vector<double> launch, data, title, total, wall;
    std::printf("CPU milliseconds of the game's thread (wall: the whole boot's, which a loaded machine stretches)\n");
    std::printf("run  launch    data   title   total    wall\n");
    for (int run = 1; run <= runs; ++run) {
        const std::optional<std::string> output = runChild("--boot '" + folder + "'");
        double l = 0, d = 0, t = 0, w = 0;
        if (!output || std::sscanf(output->c_str(), "%lf %lf %lf %lf", &l, &d, &t, &w) != 4) {
            std::fprintf(stderr, "boot %d failed\n", run);
            return 1;
        }
        launch.push_back(l);
        data.push_back(d);
        title.push_back(t);
        total.push_back(l + d + t);
        wall.push_back(w);
        std::printf("%3d %7.2f %7.2f %7.2f %7.2f %7.2f\n", run, l, d, t, l + d + t, w);
    }
    std::filesystem::remove_all(folder);
    std::printf("median %4.2f %7.2f %7.2f %7.2f %7.2f   (target: total <= 30 ms)\n", median(launch), median(data),
                median(title), median(total), median(wall));
    return 0;
}
