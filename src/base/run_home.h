// A module's run state in one object. T holds every value the module keeps
// from call to call, each member with its start value; the reset of the
// home's layer assigns a fresh T, so a member added later starts again with
// the rest. Every home registers itself when it is constructed, so no reset
// has to list it.
//
// A name the rest of the program reads (g_periodCode) stays a name: a
// reference into its module's home. A file's home is its g_run; a scene
// file's home that a new game keeps is its g_keptRun.
#pragma once

#include <atomic>
#include <cstdint>
#include <utility>
#include <vector>

enum class RunLayer : uint8_t {
  kBase,
  kText,
  kSim,
  kGfx,
  kSound,
  kUi,
  kScenes,      // kept across a new game's start (the title, the cycle, what a load reads)
  kGameScenes,  // a game's scenes, back at their start when a new game begins
  kApp,
};

// An address registers once: a second registration ends the program. file
// is the source that defines the home.
void RegisterRunHome(RunLayer layer, void (*reset)(void*), void* home, const char* file);
// Every home of the layer back at its start value.
void ResetRunHomes(RunLayer layer);

struct RegisteredRunHome {
  RunLayer layer;
  const void* home;
  const char* file;  // its source, as the compiler names it (from the source folder)
};
// The homes registered so far, in the order they were constructed.
std::vector<RegisteredRunHome> RegisteredRunHomes();

template <class T>
class RunHome : public T {
 public:
  // file defaults to the source that defines the home (the builtin, which
  // both compilers evaluate where the home is made; clang 14 has no
  // std::source_location).
  explicit RunHome(RunLayer layer, const char* file = __builtin_FILE()) : T() {
    RegisterRunHome(layer, &StartAgain, this, file);
  }
  RunHome(const RunHome&) = delete;
  RunHome& operator=(const RunHome&) = delete;
  // By value, so that a home whose members own what they hold takes a
  // fresh T by move.
  RunHome& operator=(T value) {
    static_cast<T&>(*this) = std::move(value);
    return *this;
  }

 private:
  static void StartAgain(void* home) { static_cast<T&>(*static_cast<RunHome*>(home)) = T{}; }
};

// An atomic member of a home (a value the timer or sound thread shares):
// assigning a home copies its value.
template <class U>
struct RunAtomic : std::atomic<U> {
  constexpr RunAtomic(U v = U{}) noexcept : std::atomic<U>(v) {}
  RunAtomic(const RunAtomic& o) noexcept : std::atomic<U>(o.load()) {}
  RunAtomic& operator=(const RunAtomic& o) noexcept {
    this->store(o.load());
    return *this;
  }
  using std::atomic<U>::operator=;
};
