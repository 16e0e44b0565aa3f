// korvath-server as a process of its own on a free loopback port, with a client salt of the
// caller's, its log in a file; killed at the end if it still runs. For the suites and benches
// that test the program itself.
#pragma once

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace testsupport {

class ServerProgram {
public:
    ServerProgram(const std::string& program, const std::string& db, const std::string& logFile,
                  const std::string& clientSalt)
        : m_log(logFile) {
        std::vector<std::string> env;
        for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
        env.push_back("KORVATH_CLIENT_SALT=" + clientSalt);
        std::vector<char*> envp;
        for (std::string& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);
        const char* argv[] = {program.c_str(), "--port", "0", "--db", db.c_str(), "--quiet", nullptr};
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addopen(&files, 2, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawn(&m_pid, program.c_str(), &files, nullptr, const_cast<char* const*>(argv), envp.data()) != 0)
            m_pid = 0;
        posix_spawn_file_actions_destroy(&files);
        // It says where it listens on its first line.
        for (int i = 0; i < 2000 && m_pid && m_port == 0 && !exited(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            const std::string text = log();
            const auto at = text.find("listening on");
            if (at != std::string::npos && text.find('\n', at) != std::string::npos)
                m_port = std::atoi(text.c_str() + text.find(':', at) + 1);
        }
    }
    ~ServerProgram() {
        if (m_pid && !m_exited) kill9();
    }
    ServerProgram(const ServerProgram&) = delete;
    ServerProgram& operator=(const ServerProgram&) = delete;

    // The port it listens on; 0 when it did not start.
    int port() const { return m_port; }
    pid_t pid() const { return m_pid; }
    std::string log() const {
        std::ifstream in(m_log);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void kill9() { stop(SIGKILL); }
    void terminate() { stop(SIGTERM); }
    // The exit status once it has stopped by itself (waiting up to ten seconds), or -1.
    int exitCode() {
        for (int i = 0; i < 2000 && !exited(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return m_exited && WIFEXITED(m_status) ? WEXITSTATUS(m_status) : -1;
    }

private:
    void stop(int signal) {
        if (!m_pid || m_exited) return;
        kill(m_pid, signal);
        waitpid(m_pid, &m_status, 0);
        m_exited = true;
    }
    bool exited() {
        if (!m_exited && m_pid && waitpid(m_pid, &m_status, WNOHANG) == m_pid) m_exited = true;
        return m_exited;
    }

    std::string m_log;
    pid_t m_pid = 0;
    int m_port = 0;
    int m_status = 0;
    bool m_exited = false;
};

}  // namespace testsupport
