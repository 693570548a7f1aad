/*
 * Loads the C library and calls strlen through it to show that the returned pointer has a usable
 * type.
 */
#include "platform/system/SharedLibrary.h"

#include <gtest/gtest.h>

namespace {

using Length = size_t(const char*);

TEST(SharedLibrary, GivesTheFunctionsOfALibraryAndSaysWhyOneIsMissing) {
    sys::SharedLibrary library("libc.so.6");
    Length* const length = library.function<Length>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("brelinda"), 8u);
    EXPECT_EQ(library.function<Length>("no_such_function"), nullptr);
    EXPECT_TRUE(library.missing().contains("no_such_function"));

    // A library that can't be loaded doesn't throw; each lookup gives null and missing() names the
    // library.
    sys::SharedLibrary absent("libno-such-library.so.1");
    EXPECT_EQ(absent.function<Length>("strlen"), nullptr);
    EXPECT_TRUE(absent.missing().contains("libno-such-library.so.1"));
}

} // namespace
