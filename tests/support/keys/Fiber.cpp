#include "support/keys/Fiber.h"

// The address sanitizer must be told of every change of stack.
#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/common_interface_defs.h>
#else
static void __sanitizer_start_switch_fiber(void**, const void*, std::size_t) {}
static void __sanitizer_finish_switch_fiber(void*, const void**, std::size_t*) {}
#endif

namespace {

constexpr std::size_t stackSize = 8 << 20;

Fiber* entering = nullptr;

} // namespace

Fiber::Fiber(std::function<void()> body) : body_(std::move(body)), stack_(new char[stackSize]) {
    getcontext(&inside_.context);
    inside_.stack = inside_.context.uc_stack.ss_sp = stack_.get();
    inside_.stackSize = inside_.context.uc_stack.ss_size = stackSize;
    makecontext(&inside_.context, enter, 0);
    // Left set, it would make the sanitizer forget what it knows about this stack at every switch.
    inside_.context.uc_stack = {};
}

void Fiber::enter() {
    Fiber& fiber = *entering;
    __sanitizer_finish_switch_fiber(nullptr, &fiber.outside_.stack, &fiber.outside_.stackSize);
    fiber.body_();
    fiber.hasEnded_ = true;
    fiber.yield();
}

void Fiber::resume() {
    if (hasEnded_) return;
    entering = this;
    isRunning_ = true;
    cross(outside_, inside_);
    isRunning_ = false;
}

void Fiber::yield() {
    cross(inside_, outside_);
}

void Fiber::cross(Side& from, Side& to) {
    void* frames = nullptr;
    __sanitizer_start_switch_fiber(hasEnded_ ? nullptr : &frames, to.stack, to.stackSize);
    swapcontext(&from.context, &to.context);
    __sanitizer_finish_switch_fiber(frames, nullptr, nullptr);
}
