// artgen: builds the content pack's placeholder pictures, sprite sheets, sounds and music from
// the art manifest.  Usage: artgen <manifest.json> <resource folder> [--jobs N]
#include "src/Generator.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--jobs")) {
        std::fprintf(stderr, "usage: artgen <manifest.json> <resource folder> [--jobs N]\n");
        return 2;
    }
    const int jobs = argc == 5 ? std::max(1, std::atoi(argv[4])) : 4;
    try {
        const auto start = std::chrono::steady_clock::now();
        const artgen::Manifest manifest = artgen::Manifest::load(argv[1]);
        const artgen::GenerateReport report = artgen::generate(manifest, argv[2], jobs);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("artgen: %d files, %.1f MB in %.1f s\n", report.files, report.bytes / 1e6, seconds);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "artgen: %s\n", e.what());
        return 1;
    }
}
