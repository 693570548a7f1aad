/*
 * Forks a process that runs the test's work and sends its lines back through a pipe, which the
 * parent gathers in one buffer. Waiting for lines and waiting for the end both read through
 * receive(), so what either of them takes in stays available to lines(). The end of the pipe is
 * how the parent learns that no more will come.
 */
#include "support/Child.h"

#include "platform/text/Error.h"

#include <csignal>
#include <iostream>

#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int patienceInSeconds = 60;

/// Leaves by _exit, for the destructors of the test's objects are the parent's to run.
[[noreturn]] void run(const std::function<void(const Child::Report&)>& work, int pipe) {
    // SIGALRM ends a process that does not handle it, and finish() then answers false, because
    // WIFEXITED does not hold for a death by signal.
    alarm(patienceInSeconds);
    try {
        work([pipe](const QString& line) {
            const QByteArray bytes = line.toUtf8() + '\n';
            if (write(pipe, bytes.data(), bytes.size()) != bytes.size()) throw Error("The test stopped listening");
        });
        _exit(EXIT_SUCCESS);
    } catch (const std::exception& error) {
        std::cerr << "In a child process: " << error.what() << std::endl;
        _exit(EXIT_FAILURE);
    }
}

} // namespace

Child::Child(const std::function<void(const Report&)>& work) {
    int ends[2];
    if (pipe(ends) != 0 || (process_ = fork()) < 0) throw Error("Cannot start a child process");
    if (process_ == 0) run(work, ends[1]);
    // While the parent held its own copy of the write end, read() could not report the end of the
    // pipe and finish() would block.
    close(ends[1]);
    pipe_ = ends[0];
}

Child::~Child() {
    if (process_ != 0) {
        kill();
        finish();
    }
    close(pipe_);
}

void Child::waitForLines(int count) {
    // One read may bring several lines, so more than `count` can be there afterwards. If the child
    // ends early there are fewer, and the loop stops all the same.
    while (received_.count('\n') < count && receive()) {
    }
}

void Child::kill() {
    if (process_ != 0) ::kill(process_, SIGKILL);
}

bool Child::finish() {
    while (receive()) {
    }
    int status = 0;
    // Zeroing the id as the child is reaped keeps the destructor from signalling or awaiting it a
    // second time.
    waitpid(std::exchange(process_, 0), &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

QStringList Child::lines() const {
    return QString::fromUtf8(received_).split('\n', Qt::SkipEmptyParts);
}

bool Child::receive() {
    char buffer[4096];
    const ssize_t size = read(pipe_, buffer, sizeof buffer);
    if (size > 0) received_.append(buffer, size);
    return size > 0;
}
