// What the host's calls into the library do, one function per JNI entry point (the Java_...
// functions in jni/ only convert their arguments). Called on the game's thread.
#pragma once

#include <string>

namespace HostEntry {

// The web page's text holds at most this many bytes; a value command's number at most kMaxPageNumber.
constexpr std::size_t kMaxPageText = 99;
constexpr int kMaxPageNumber = 1000000;

void logoVideoComplete(const std::string& deviceId);
void payFailed();
void paySuccess(int gold);
void PayOver();
void requestSendOrder(const std::string& openid, const std::string& param);
void SinaWeiBoShareComplete();
void TCWeiBoShareComplete();
void SendSinaWeiboDialog();
void GuanZhuComplete();
// "command=arg=arg...": false when the text is refused (too long, a number missing or out of range).
bool receivePageParam(const std::string& text);

}  // namespace HostEntry
