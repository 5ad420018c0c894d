/*
 * Turns return addresses and type names into readable text, and hooks the terminate handler.
 * Capture and TypeNameOf share Demangle. OnUnhandledFailure stores a listener and puts
 * TellAndTerminate in front of the former handler, which still runs last.
 */
#include "engine/system/StackTrace.h"

#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <span>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

namespace {

constexpr int kMaxStackFrames = 64;

constinit std::atomic<void (*)(const std::exception&)> failureListener = nullptr;
constinit std::terminate_handler formerTerminate = nullptr;

std::string Demangle(const char* symbol) {
    // The demangled name comes from malloc, hence free. It is null for a symbol that is not
    // mangled, which is then kept as it stands.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : symbol;
}

void TellAndTerminate() {
    try {
        if (const std::exception_ptr failure = std::current_exception()) std::rethrow_exception(failure);
    } catch (const std::exception& failure) {
        failureListener.load()(failure);
    } catch (...) {
        // What is not an exception has nothing to tell.
    }
    formerTerminate();
}

}  // namespace

std::vector<StackFrame> StackTrace::Capture() {
    std::array<void*, kMaxStackFrames> addresses{};
    std::vector<StackFrame> frames;
    for (void* address : std::span(addresses).first(backtrace(addresses.data(), kMaxStackFrames))) {
        Dl_info place{};
        if (!dladdr(address, &place)) continue;
        // Counted from where the module is loaded, so it stays the same when the module lands
        // elsewhere in the next run.
        const auto offset = static_cast<size_t>(static_cast<char*>(address) - static_cast<char*>(place.dli_fbase));
        frames.push_back({place.dli_sname ? Demangle(place.dli_sname) : "", place.dli_fname, offset});
    }
    return frames;
}

std::string StackTrace::TypeNameOf(const std::exception& failure) {
    return Demangle(typeid(failure).name());
}

void StackTrace::OnUnhandledFailure(void (*listener)(const std::exception&)) {
    // A later call just swaps the listener. Installing the handler twice would make
    // TellAndTerminate its own `formerTerminate`, calling itself without end.
    if (!failureListener.exchange(listener)) formerTerminate = std::set_terminate(TellAndTerminate);
}
