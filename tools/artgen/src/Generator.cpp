// Job list and worker threads for the whole pack.
#include "Generator.h"

#include "EffectPainter.h"
#include "FigurePainter.h"
#include "MusicComposer.h"
#include "PicturePainter.h"
#include "PngFile.h"
#include "SoundSynth.h"
#include "TextPainter.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace artgen {

namespace fs = std::filesystem;

namespace {

// Turns a manifest into files on disk. generate lists the expected outputs, creates their folders,
// wraps each entry in a job and hands the jobs to runJobs, which shares them among threads through
// one atomic counter. The jobs share the root string and one TextPainter by reference, so both
// must live until runJobs returns and text drawing must tolerate concurrent calls. The report is
// added up after the last job has finished.
void writeBytes(const std::vector<unsigned char>& bytes, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Also catches a failed open, because writing to a stream that did not open leaves it in a
    // failed state.
    if (!out) throw std::runtime_error("cannot write " + path);
}

void runJobs(const std::vector<std::function<void()>>& jobs, int threads) {
    std::atomic<size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    auto worker = [&] {
        // Taking the index and advancing it is one atomic step, so no two threads get the same
        // job.
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (...) {
                std::lock_guard lock(failureMutex);
                // The first failure in time is kept. Moving the counter to the end stops new jobs
                // from starting, while those already running still finish.
                if (!failure) failure = std::current_exception();
                next = jobs.size();
            }
        }
    };
    std::vector<std::thread> pool;
    // The caller works too, so 4 threads means 3 in the pool; zero or less leaves the caller
    // alone.
    for (int k = 1; k < std::max(1, threads); ++k) pool.emplace_back(worker);
    worker();
    for (auto& t : pool) t.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace

std::vector<NamedFrame> sheetFrames(const Sheet& sheet, TextPainter& text) {
    std::vector<NamedFrame> frames;
    // An empty motion marks an effect. An animation with a motion needs the sheet's figure to be
    // set, since it is dereferenced.
    for (const Animation& a : sheet.animations)
        for (int i = 0; i < a.frames; ++i)
            frames.push_back({a.frameName(i), a.motion.empty() ? paintEffectFrame(a, i) : paintFigureFrame(*sheet.figure, a, i)});
    for (const Glyph& g : sheet.glyphs) {
        Canvas c(g.width, g.height);
        text.drawCentred(c, g.text, g.width / 2.0f, g.height / 2.0f, g.height * 0.95f, g.width * 1.0f, g.colour);
        frames.push_back({g.name, std::move(c)});
    }
    return frames;
}

std::vector<std::string> outputFiles(const Manifest& m) {
    std::vector<std::string> files;
    for (const Picture& p : m.pictures) files.push_back(p.file());
    for (const Sheet& s : m.sheets) {
        files.push_back(s.pngFile());
        files.push_back(s.plistFile());
    }
    for (const Sound& s : m.sounds) files.push_back(s.file);
    for (const Music& mu : m.music) files.push_back(mu.file);
    return files;
}

GenerateReport generate(const Manifest& manifest, const std::string& rootDir, int threads) {
    const std::string root = rootDir.empty() || rootDir.back() == '/' ? rootDir : rootDir + "/";
    const std::vector<std::string> files = outputFiles(manifest);
    std::set<fs::path> folders{fs::path(root)};
    // The set removes duplicates. Folders exist before any job starts, so the writers need not
    // create them.
    for (const std::string& f : files) folders.insert(fs::path(root + f).parent_path());
    for (const fs::path& folder : folders) fs::create_directories(folder);

    TextPainter text;
    // Jobs copy their manifest entry. Music is inserted at the front one by one, so tracks A and B
    // start as B, A.
    std::vector<std::function<void()>> jobs;
    for (const Picture& p : manifest.pictures)
        jobs.emplace_back([&, p] { writePng(paintPicture(p, text), root + p.file(), p.opaque); });
    for (const Sheet& s : manifest.sheets)
        jobs.emplace_back([&, s] { writeSheet(sheetFrames(s, text), root, s.base); });
    for (const Sound& s : manifest.sounds)
        jobs.emplace_back([&, s] { writeWav(synthesise(s.recipe, static_cast<uint32_t>(s.id)), kEffectRate, 1, root + s.file); });
    // Music takes longest: start it first so it overlaps the pictures.
    for (const Music& mu : manifest.music)
        jobs.insert(jobs.begin(), [&, mu] { writeBytes(encodeMp3(composeLoop(mu), kMusicRate), root + mu.file); });
    runJobs(jobs, threads);

    GenerateReport report;
    // file_size throws for a missing file, so outputFiles must name exactly what the jobs write.
    for (const std::string& f : files) {
        report.files++;
        report.bytes += fs::file_size(root + f);
    }
    return report;
}

}  // namespace artgen
