#pragma once

// g++ has <coroutine>; the web compiler's libc++ only has the experimental header.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#pragma clang diagnostic ignored "-Wdeprecated-experimental-coroutine"
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
