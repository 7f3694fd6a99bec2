#pragma once
// Work begun early on a thread of its own, its result taken later by whoever needs it first
// (the start-up reads content and opens libraries this way while the window opens). Where no
// thread can be had (none to spare, or the browser page, which has none) the work is done when
// its result is first asked for, so the caller's code is the same either way.
#include <future>
#include <system_error>
#include <type_traits>
#include <utility>

namespace gp {

template <class Work>
std::future<std::invoke_result_t<std::decay_t<Work>>> RunInBackground(Work work) {
#ifndef __EMSCRIPTEN__
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
    }
#endif
    return std::async(std::launch::deferred, std::move(work));
}

}  // namespace gp
