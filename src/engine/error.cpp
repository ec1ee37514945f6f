#include "engine/error.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "engine/handle.h"

namespace engine {
namespace {

struct CallStack {
  std::array<void*, 64> returns;
  int depth = 0;
};

thread_local CallStack last_throw;

std::string Demangle(const char* symbol) {
  const std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : symbol;
}

void IgnoreFailure(void* /*data*/, const char* /*message*/, int /*code*/) {}

backtrace_state* Symbols() {
  static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreFailure, nullptr);
  return state;
}

// The throw itself, and the layers that a std::function puts between a caller and its callback.
bool IsPlumbing(std::string_view name) {
  return name.ends_with("__cxa_throw") || name.ends_with("__interceptor_backtrace") ||
         name.starts_with("_ZNKSt8function") || name.starts_with("_ZNSt17_Function_handler") ||
         name.find("__invoke") != std::string_view::npos || name == "_M_invoke";
}

struct Description {
  std::string lines;
  bool found = false;

  void Add(const char* function, const std::string& place) {
    if (function == nullptr) return;
    found = true;
    if (!IsPlumbing(function)) lines += fmt::format("  {}{}\n", Demangle(function), place);
  }
};

// Several lines where calls were inlined. Without debug information, the symbol table still has a name.
std::string Describe(std::uintptr_t address) {
  Description description;
  const auto on_line = [](void* data, std::uintptr_t, const char* file, int line, const char* function) {
    static_cast<Description*>(data)->Add(function, file ? fmt::format(" at {}:{}", file, line) : "");
    return 0;
  };
  const auto on_symbol = [](void* data, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    static_cast<Description*>(data)->Add(symbol, "");
  };
  backtrace_pcinfo(Symbols(), address, on_line, IgnoreFailure, &description);
  if (!description.found) backtrace_syminfo(Symbols(), address, on_symbol, IgnoreFailure, &description);
  return description.found ? description.lines : fmt::format("  {:#x}\n", address);
}

}  // namespace

std::string Traceback() {
  const CallStack stack = last_throw;
  std::string text;
  // One byte before a return address is still inside the call.
  for (int i = 0; i < stack.depth; ++i) {
    text += Describe(reinterpret_cast<std::uintptr_t>(stack.returns[i]) - 1);
  }
  return text;
}

void ThrowAbsentNode() { throw Error("use of a node that is absent"); }

}  // namespace engine

// The stack is gone by the time an exception is caught. Every throw, the standard library's too, calls this
// function, so we stand in front of the runtime's own and note the return addresses.
extern "C" void __cxxabiv1::__cxa_throw(void* exception, std::type_info* type, void (*destroy)(void*)) {
  static const auto next = reinterpret_cast<decltype(&__cxa_throw)>(dlsym(RTLD_NEXT, "__cxa_throw"));
  engine::CallStack& stack = engine::last_throw;
  stack.depth = backtrace(stack.returns.data(), static_cast<int>(stack.returns.size()));
  next(exception, type, destroy);
  std::abort();
}
