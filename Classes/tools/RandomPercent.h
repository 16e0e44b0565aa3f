// A chance in whole percent, as the reward and share draws read one.
#pragma once

namespace engine {
class Random;
}

namespace tools {

// 0 to 99 from one 31-bit draw of the stream.
int drawPercent(engine::Random& stream);

}  // namespace tools
