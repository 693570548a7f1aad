/*
 * Opens a library with dlopen and finds its functions by name, keeping the loader's reason when
 * either step fails.
 */
#include "platform/system/SharedLibrary.h"

#include <dlfcn.h>

namespace sys {
namespace {

QString reasonOr(const char* fallback) {
    const char* const reason = dlerror();
    return QString::fromLocal8Bit(reason ? reason : fallback);
}

} // namespace

SharedLibrary::SharedLibrary(const char* file, Lookup lookup) {
#if defined(__SANITIZE_ADDRESS__)
    lookup = Lookup::program;
#endif
    // RTLD_NOW binds the library's functions here, so one that cannot be resolved fails the
    // opening and not a later call.
    handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL | (lookup == Lookup::ownFirst ? RTLD_DEEPBIND : 0));
    if (!handle_) missing_ = reasonOr(file);
}

void* SharedLibrary::address(const char* name) {
    if (!handle_) return nullptr;
    void* const found = dlsym(handle_, name);
    if (!found) missing_ = reasonOr(name);
    return found;
}

} // namespace sys
