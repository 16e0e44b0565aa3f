// A short text (in practice a number) drawn as a row of digit frames from the sheet
// "TownDialog/numberSet.plist", one sprite per character, in one of the digit styles below.
#pragma once

#include "engine/Node.h"

#include <string>

// Digit styles: frame-name prefix, spacing in design units and tint.
enum NUMBER_TYPE {
    NUMBER_TYPE_SMALL = 1,        // "l", 15
    NUMBER_TYPE_NORMAL = 2,       // bare, 25
    NUMBER_TYPE_YELLOW = 3,       // "y", 25
    NUMBER_TYPE_SMALL_GREEN = 4,  // "l", 15, green
    NUMBER_TYPE_GREEN = 5,        // bare, 25, green
};

class NumberSprite : public engine::Node {
public:
    // `centred`: a row of more than one character is centred on x = 0; fixed for the node's life.
    static NumberSprite* create(const std::string& text, int type, bool centred);
    bool init(const std::string& text, int type);

    // Rebuilds the row. A character whose frame the sheet lacks is skipped (logged once per frame name).
    void InitString(const std::string& text, int type);
    void ChangeNumberString(const std::string& text) { InitString(text, m_type); }
    int getType() const { return m_type; }
    // The text the row shows.
    const std::string& getString() const { return m_text; }

private:
    int m_type = 0;
    std::string m_text;
    bool m_centred = false;
};
