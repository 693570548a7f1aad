#pragma once

#include <utility>

namespace sys {

/// Base of a service that the program fills in and tests replace. The newest living instance on a thread serves that
/// thread; a thread without one, such as a background worker, gets the service's quiet default.
template <class Service>
class Replaceable {
public:
    Replaceable(const Replaceable&) = delete;
    Replaceable& operator=(const Replaceable&) = delete;
    virtual ~Replaceable() { current_ = previous_; }

    static Service* current() { return static_cast<Service*>(current_); }

protected:
    Replaceable() : previous_(std::exchange(current_, this)) {}

private:
    static inline thread_local Replaceable* current_ = nullptr;
    Replaceable* previous_;
};

} // namespace sys
