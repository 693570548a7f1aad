#pragma once

#include <QString>

namespace sys {

/// A library that is opened when it is first needed rather than when the program starts, so that a start that does
/// not need it does not wait for it: the client library of the engine that the station does not use, or the one that
/// hashes passwords. It stays open as long as the program runs.
class SharedLibrary {
public:
    /// Where the library's own undefined symbols are looked up first.
    enum class Lookup {
        program,
        /// Among its own dependencies, which halves the load of a library that brings many (the sanitizers' run-time
        /// refuses it, and there it is not done).
        ownFirst,
    };

    explicit SharedLibrary(const char* file, Lookup lookup = Lookup::program);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    /// Null when the library or the function is not there; `missing()` then says why. The functions are looked up
    /// once, as the library is opened, by one thread.
    template <class Function>
    Function* function(const char* name) {
        return reinterpret_cast<Function*>(address(name));
    }
    QString missing() const { return missing_; }

private:
    void* address(const char* name);

    void* handle_ = nullptr;
    QString missing_;
};

} // namespace sys
