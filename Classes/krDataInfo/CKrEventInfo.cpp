// Texts and random-branch thresholds of an act event.
#include "krDataInfo/CKrEventInfo.h"

#include "engine/Log.h"

#include <charconv>
#include <string_view>

// Serves an act event's texts by number and turns the sixth into a branch choice. PickBranch calls
// GetBranchThresholds, which parses the text afresh on each call, so a malformed text is logged at
// every pick. A number outside 1 to 6 gives a static empty string, so the returned reference stays
// valid.
const std::string& CKrEventInfo::GetText(int n) const {
    static const std::string s_empty;
    return n >= 1 && n <= 6 ? m_texts[static_cast<std::size_t>(n - 1)] : s_empty;
}

std::array<int, 4> CKrEventInfo::GetBranchThresholds() const {
    std::array<int, 4> thresholds{};
    std::string_view text = m_texts[5];
    bool wellFormed = true;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        const std::size_t comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), thresholds[i]);
        // Both checks are needed: "12x" parses as 12 without an error but stops early, so it is
        // reset to 0.
        if (error != std::errc() || end != part.data() + part.size()) {
            thresholds[i] = 0;
            wellFormed = false;
        }
        const bool last = i + 1 == thresholds.size();
        if (comma == std::string_view::npos) {
            if (!last) wellFormed = false;
            text = {};
        } else {
            if (last) wellFormed = false;
            text.remove_prefix(comma + 1);
        }
    }
    if (!wellFormed) {
        engine::Log::warn("CKrEventInfo: event %d threshold text \"%s\" is not four integers; missing ones count as 0",
                          m_iId, m_texts[5].c_str());
    }
    return thresholds;
}

// The first threshold the roll reaches wins: with 75,50,25,10 a roll of 60 gives 1 and a roll of 5
// gives 4.
int CKrEventInfo::PickBranch(int roll) const {
    const std::array<int, 4> t = GetBranchThresholds();
    for (int branch = 0; branch < 4; ++branch) {
        if (roll >= t[static_cast<std::size_t>(branch)]) return branch;
    }
    return 4;
}
