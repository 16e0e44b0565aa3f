// One patch download: fetches a file from the patch server into a local folder and, for an
// archive, checks its size and MD5 against the patch list and unpacks it. The result code goes
// from RESULT_RUNNING to exactly one final value before the completion call.
#pragma once

#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Ref.h"

#include <cstdint>
#include <functional>
#include <string>

class myHttpRequest : public engine::Ref {
public:
    static constexpr int RESULT_RUNNING = 1;
    static constexpr int RESULT_UNZIPPED = 0;        // archive saved, checked and unpacked
    static constexpr int RESULT_SAVED = 99;          // plain file saved
    static constexpr int RESULT_NO_RESPONSE = -1;    // no reply, a failed request, or nothing saved
    static constexpr int RESULT_CHECK_FAILED = -2;   // archive saved, but its size or MD5 differs
    static constexpr int RESULT_UNZIP_FAILED = -3;   // archive failed to unpack

    // Autoreleased.
    static myHttpRequest* create();
    ~myHttpRequest() override;

    // Downloads base URL + name into the patch folder of `folder` (the writable folder), checks it
    // and unpacks it there. No more than `size` bytes are taken: a longer reply fails with
    // RESULT_NO_RESPONSE, as does a name that is not a plain relative name (at once); a listed
    // size below 1 is no archive (RESULT_CHECK_FAILED at once).
    void getFileAndUnzip(const std::string& baseUrl, const std::string& name, const std::string& folder,
                         int size, const std::string& md5);
    // Downloads a plain file; RESULT_SAVED once it is on disk.
    void getFile(const std::string& baseUrl, const std::string& name, const std::string& folder);

    // Called with the result code; the target is retained until this request is freed.
    template <class T>
    void setResponseCallback(T* target, void (T::*selector)(int)) {
        m_pTarget = target;
        m_selector = [target, selector](int code) { (target->*selector)(code); };
    }
    // Forward to the client; they apply from the next download on.
    void setTimeoutForConnect(int seconds);
    void setTimeoutForRead(int seconds);

    int getResultCode() const { return m_iResult; }
    const std::string& getFileName() const { return m_strFileName; }

    // The client's reply (main loop).
    void onHttpRequestCompleted(engine::HttpClient* client, engine::HttpResponse* response);

private:
    myHttpRequest() = default;
    bool init() { return true; }
    template <class T, class... Args>
    friend T* engine::createAutoreleased(Args&&... args);

    // `maxBytes` 0: a reply of any size.
    void start(const std::string& baseUrl, const std::string& name, const std::string& folder, uint64_t maxBytes);
    // Writes the body to folder + name; false when the file cannot be made or written whole.
    bool save(const std::vector<char>& body) const;
    void finish(int code);

    std::string m_strFileName;
    std::string m_strLocalFolder;
    int m_iResult = RESULT_RUNNING;
    bool m_bUnzip = false;
    int m_iSize = 0;
    std::string m_strMd5;
    engine::RefPtr<engine::Ref> m_pTarget;
    std::function<void(int)> m_selector;
};
