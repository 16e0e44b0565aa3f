// The title scene's nickname check.
// A name is measured in UTF-8 bytes: 3 to 12 (four Chinese characters or twelve letters).
#pragma once

#include <string>
#include <string_view>

namespace NicknameRules {

constexpr std::size_t kMinBytes = 3;
constexpr std::size_t kMaxBytes = 12;

constexpr const char* kTooLong = "昵称不能超过4个汉字或12个英文字母";
constexpr const char* kTooShort = "昵称不能少于1个汉字或3个英文字母";
constexpr const char* kIllegal = "不能含有特殊符号或者敏感词汇等非法字符,请重新输入";

// Empty when the name may be registered, else the refusal text. Besides the byte length and the
// banned words, text that is not whole UTF-8 characters, holds control characters or is only
// spaces is refused as illegal.
std::string refusal(std::string_view name);

}  // namespace NicknameRules
