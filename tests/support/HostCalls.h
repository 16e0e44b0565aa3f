// Plays the host activity for tests: registers a recording handler for every host method the
// game calls (the activity's static methods, the microblog dialog's, and the instance methods
// of the object "getJavaActivity" returns) and keeps the calls in order.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct HostCall {
    std::string classPath;
    std::string name;
    std::vector<std::string> args;  // ints and bools in decimal
};

class HostCalls {
public:
    // `withActivity` false leaves "getJavaActivity" unregistered (a host without the activity object).
    explicit HostCalls(bool withActivity = true);
    // Empties the bridge's registry.
    ~HostCalls();
    HostCalls(const HostCalls&) = delete;
    HostCalls& operator=(const HostCalls&) = delete;

    const std::vector<HostCall>& calls() const { return m_calls; }
    // The calls of one method, oldest first.
    std::vector<HostCall> named(const std::string& name) const;
    void clear() { m_calls.clear(); }

private:
    std::vector<HostCall> m_calls;
};

}  // namespace testsupport
