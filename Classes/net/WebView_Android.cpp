/*
 * Passes web view calls on to the host through Platform; showing a page takes three calls in
 * order, and a false result from either of the first two skips the rest.
 */
#include "net/WebView_Android.h"

#include "net/Platform.h"

void WebView_Android::showWebView(const std::string& url, float x, float y, float width, float height, bool flag,
                                  const std::string& params) {
    if (!Platform::cacheUrlParams(params)) return;
    if (!Platform::displayWebView(static_cast<int>(x), static_cast<int>(y), static_cast<int>(width),
                                  static_cast<int>(height), flag))
        return;
    Platform::updateURL(url, "jni:updateURL 函数不存在2");
}

void WebView_Android::updateURL(const std::string& url) { Platform::updateURL(url, "jni:updateURL 函数不存在1"); }
