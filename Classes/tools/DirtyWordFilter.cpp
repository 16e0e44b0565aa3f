#include "tools/DirtyWordFilter.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

std::vector<std::string> DirtyWordFilter::m_wordList;

std::vector<std::string> DirtyWordFilter::parseWords(std::string_view bytes) {
    std::vector<std::string> words;
    bool header = true;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        std::string_view line = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view() : bytes.substr(end + 1);
        if (line.ends_with('\r')) line.remove_suffix(1);
        if (header) {
            header = false;
            continue;
        }
        if (!line.empty()) words.emplace_back(line);
    }
    return words;
}

void DirtyWordFilter::preLoad() {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string path = files.fullPathForFilename(kWordFile);
    if (path.empty()) return;
    const engine::FileData data = files.getFileData(path);
    if (!data.ok) return;
    const std::string_view text = data.text();
    engine::Log::info("szie=%d,%.*s", int(text.size()), int(text.size()), text.data());
    for (std::string& word : parseWords(text)) m_wordList.push_back(std::move(word));
}

bool DirtyWordFilter::filter(const std::string& name) {
    engine::Log::debug("name:%s", name.c_str());
    for (const std::string& word : m_wordList) {
        engine::Log::debug("%s=%d", word.c_str(), int(word.size()));
        if (name.find(word) != std::string::npos) {
            engine::Log::info("%s", word.c_str());
            return true;
        }
    }
    return false;
}
