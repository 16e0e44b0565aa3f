/*
 * Runs one download from the name check to the final result code. Both public downloads go through
 * start, which sends the request; the reply arrives in onHttpRequestCompleted, which saves the
 * body and, for an archive, checks and unpacks it. Final codes pass through finish, which stores
 * the code and then tells the target. Some failures finish before the starting call returns, so
 * the callback has to be set first.
 */
#include "krPatch/myHttpRequest.h"

#include "engine/Log.h"
#include "krPatch/MyHttpClient.h"
#include "krPatch/PatchPath.h"
#include "krPatch/myunzip.h"
#include "net/CMyUtils.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

myHttpRequest* myHttpRequest::create() { return engine::createAutoreleased<myHttpRequest>(); }

myHttpRequest::~myHttpRequest() {
    if (m_pTarget) engine::Log::info("release target");
}

void myHttpRequest::getFileAndUnzip(const std::string& baseUrl, const std::string& name, const std::string& folder,
                                    int size, const std::string& md5) {
    m_bUnzip = true;
    m_iSize = size;
    m_strMd5 = md5;
    // A size of 0 would reach start as "no limit", and a negative one would become a huge unsigned
    // cap, so both end here. The name is still stored, for getFileName.
    if (size < 1) {
        m_strFileName = name;
        engine::Log::warn("patch: %s is listed with %d bytes", name.c_str(), size);
        finish(RESULT_CHECK_FAILED);
        return;
    }
    start(baseUrl, name, PatchFolder(folder), static_cast<uint64_t>(size));
}

void myHttpRequest::getFile(const std::string& baseUrl, const std::string& name, const std::string& folder) {
    m_bUnzip = false;
    // The folder is used as given, without the patch subfolder that archives go into.
    start(baseUrl, name, folder, 0);
}

void myHttpRequest::setTimeoutForConnect(int seconds) { MyHttpClient::getInstance()->setTimeoutForConnect(seconds); }

void myHttpRequest::setTimeoutForRead(int seconds) { MyHttpClient::getInstance()->setTimeoutForRead(seconds); }

void myHttpRequest::start(const std::string& baseUrl, const std::string& name, const std::string& folder,
                          uint64_t maxBytes) {
    m_iResult = RESULT_RUNNING;
    m_strFileName = name;
    m_strLocalFolder = folder;
    // The name comes from the patch server's list and becomes both a URL and a local path.
    if (!IsPlainPatchName(name)) {
        engine::Log::warn("patch: refused file name \"%s\"", name.c_str());
        finish(RESULT_NO_RESPONSE);
        return;
    }
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(engine::HttpMethod::Get);
    request->setUrl(JointPath(baseUrl, name));
    request->setTag("GET test");
    request->setMaxBodyBytes(maxBytes);
    request->setResponseCallback(this, [this](engine::HttpClient* client, engine::HttpResponse* response) {
        onHttpRequestCompleted(client, response);
    });
    if (!MyHttpClient::getInstance()->send(request)) finish(RESULT_NO_RESPONSE);
}

void myHttpRequest::onHttpRequestCompleted(engine::HttpClient* /*client*/, engine::HttpResponse* response) {
    if (!response) {
        finish(RESULT_NO_RESPONSE);
        return;
    }
    if (!response->tag().empty()) engine::Log::info("%s completed", response->tag().c_str());
    engine::Log::info("response code: %ld", response->code());
    if (!response->succeed()) {
        engine::Log::info("error buffer: %s", response->errorText().c_str());
        finish(RESULT_NO_RESPONSE);
        return;
    }
    const std::vector<char>& body = response->body();
    // The body is written before it is checked, so a failed check leaves the archive on disk.
    const bool saved = save(body);
    if (!m_bUnzip) {
        finish(saved ? RESULT_SAVED : RESULT_NO_RESPONSE);
        return;
    }
    // The check runs on the received bytes; an archive that could not be saved then fails to unpack.
    const std::string md5 = CMyUtils::md5hashfile(std::string_view(body.data(), body.size()));
    // The strings are compared exactly, so the listed MD5 must use the same letter case as
    // md5hashfile returns.
    if (static_cast<int64_t>(body.size()) != m_iSize || md5 != m_strMd5) {
        engine::Log::warn("patch: %s is %zu bytes with MD5 %s, expected %d and %s", m_strFileName.c_str(), body.size(),
                          md5.c_str(), m_iSize, m_strMd5.c_str());
        finish(RESULT_CHECK_FAILED);
        return;
    }
    myunzip unzip(m_strLocalFolder);
    // The && skips unpacking when the save failed, so an older archive under the same name is not
    // unpacked in its place.
    finish(saved && unzip.unZIPFile(JointPath(m_strLocalFolder, m_strFileName)) ? RESULT_UNZIPPED : RESULT_UNZIP_FAILED);
}

bool myHttpRequest::save(const std::vector<char>& body) const {
    const std::string path = JointPath(m_strLocalFolder, m_strFileName);
    std::error_code ec;
    // A name such as "v2/a.zip" needs its folder "v2" first. The error is not looked at, because
    // fopen fails too when the folder is missing.
    std::filesystem::create_directories(getPath(path), ec);
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    if (!file) {
        engine::Log::warn("file create error");
        return false;
    }
    // An empty body has no data pointer to hand to fwrite.
    const bool written = body.empty() || std::fwrite(body.data(), 1, body.size(), file) == body.size();
    // fclose writes out what is still buffered, so a full disk may show only here. It runs after a
    // failed write as well, to release the handle.
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        engine::Log::warn("file write error: %s", path.c_str());
        return false;
    }
    engine::Log::info("write ok");
    return true;
}

void myHttpRequest::finish(int code) {
    // Stored before the call, so the target already reads the final code from getResultCode.
    m_iResult = code;
    if (m_selector) m_selector(code);
}
