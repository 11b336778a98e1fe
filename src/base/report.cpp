#include "base/report.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

#include "base/run_home.h"
#include "platform/big5.h"

size_t FormatBounded(char* buf, size_t size, const char* format, va_list args) {
  if (size == 0) return 0;
  int n = std::vsnprintf(buf, size, format, args);
  if (n < 0) {
    buf[0] = '\0';
    return 0;
  }
  size_t len = static_cast<size_t>(n) < size ? static_cast<size_t>(n) : size - 1;
  if (static_cast<size_t>(n) >= size) {
    // Cut: drop a lead byte whose trail fell off the end.
    size_t i = 0;
    while (i < len) {
      if (plat::IsBig5Lead(static_cast<uint8_t>(buf[i]))) {
        if (i + 1 >= len) break;
        i += 2;
      } else {
        ++i;
      }
    }
    len = i;
  }
  buf[len] = '\0';
  return len;
}

namespace {

std::mutex g_shownLock;
// The set is filled under g_shownLock; the base reset starts it again with
// no other thread reporting.
struct Run {
  std::set<std::string> shown{};  // report texts already shown in a box this run
};
RunHome<Run> g_run{RunLayer::kBase};

void Show(plat::TextEncoding enc, const char* format, va_list args) {
  char buf[256];
  FormatBounded(buf, sizeof buf, format, args);
  bool again = false;
  {
    std::lock_guard<std::mutex> hold(g_shownLock);
    again = !g_run.shown.emplace(buf).second;
  }
  if (again) {
    // The same fault met again: the player has seen its box.
    std::string text = enc == plat::TextEncoding::Big5 ? plat::Big5ToUtf8(buf) : buf;
    for (char& c : text)
      if (c == '\n') c = ' ';
    std::fprintf(stderr, "qv1: %s\n", text.c_str());
    return;
  }
  if (plat::HasHost()) {
    plat::GetHost().MessageBox(buf, enc, plat::BoxKind::Ok);
  } else {
    std::string text = enc == plat::TextEncoding::Big5 ? plat::Big5ToUtf8(buf) : buf;
    std::fprintf(stderr, "%s\n", text.c_str());
  }
}

}  // namespace

void ForgetShownReports() {
  std::lock_guard<std::mutex> hold(g_shownLock);
  g_run.shown.clear();
}

void ReportError(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Show(plat::TextEncoding::Big5, format, args);
  va_end(args);
}

void ReportErrorUtf8(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Show(plat::TextEncoding::Utf8, format, args);
  va_end(args);
}

void ReportDebugString(const char* format, ...) {
  char buf[256];
  va_list args;
  va_start(args, format);
  FormatBounded(buf, sizeof buf, format, args);
  va_end(args);
  std::fprintf(stderr, "%s\n", plat::Big5ToUtf8(buf).c_str());
}

plat::BoxAnswer AfxMessageBox(const char* big5, plat::BoxKind kind) {
  return plat::GetHost().MessageBox(big5, plat::TextEncoding::Big5, kind);
}
