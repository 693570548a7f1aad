#pragma once

#include <ucontext.h>

#include <cstddef>
#include <functional>
#include <memory>

/// A function on a stack of its own, which takes turns with its caller on one thread.
class Fiber {
public:
    explicit Fiber(std::function<void()> body);
    Fiber(const Fiber&) = delete;

    /// Runs the body until it yields or ends.
    void resume();
    /// Called by the body: returns at the next resume().
    void yield();

    bool isRunning() const { return isRunning_; }
    bool hasEnded() const { return hasEnded_; }

private:
    struct Side {
        ucontext_t context{};
        const void* stack = nullptr;
        std::size_t stackSize = 0;
    };

    static void enter();
    void cross(Side& from, Side& to);

    std::function<void()> body_;
    std::unique_ptr<char[]> stack_;
    Side inside_, outside_;
    bool isRunning_ = false;
    bool hasEnded_ = false;
};
