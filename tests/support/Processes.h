#pragma once
// Process ids for the tests of locks and temporary files left behind by a crash: one of a process that
// has ended (and been reaped), and one of a process that runs for the lifetime of a LiveProcess.

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace ponderix::test {

// The id of a child that was started, killed and reaped: no process of this id runs any more (until the
// system hands the id out again, which takes a full turn of the id counter).
inline long goneProcessId() {
    const pid_t pid = fork();
    if (pid == 0) {
        for (;;)
            pause();
    }
    if (pid < 0) return -1;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return static_cast<long>(pid);
}

// A child that waits until the object goes; its id is that of a running process meanwhile.
class LiveProcess {
public:
    LiveProcess() : pid_(fork()) {
        if (pid_ == 0) {
            for (;;)
                pause();
        }
    }
    ~LiveProcess() {
        if (pid_ <= 0) return;
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;

    long id() const { return static_cast<long>(pid_); }

private:
    pid_t pid_;
};

} // namespace ponderix::test
