// The message window's lines as the player reads them: a wrap never leaves
// a line holding one character alone, or only closing marks (a bracket or a
// stop that the line before could not keep), nor cuts a number in two; no
// closing mark stands at bytes 24-25 of a line, where the window blanks it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/big5.h"

namespace linewatch {

// The marks that close what stands before them.
inline bool IsClosingMark(char32_t c) {
  static const std::u32string kMarks = U"、。，．！？：；」』）‥…";
  return kMarks.find(c) != std::u32string::npos;
}

inline bool IsDigit(char32_t c) { return (c >= U'0' && c <= U'9') || (c >= U'０' && c <= U'９'); }

// The characters of Big5 text, as Big5ToUtf8 reads them.
inline std::u32string Decoded(const std::string& big5) {
  std::u32string out;
  for (size_t i = 0; i < big5.size(); ++i) {
    const auto b = static_cast<uint8_t>(big5[i]);
    if (!plat::IsBig5Lead(b)) {
      out += b < 0x80 ? char32_t{b} : U'\uFFFD';
    } else if (i + 1 < big5.size()) {  // a cut lead byte is dropped
      const uint32_t c = plat::Big5PairToUnicode(b, static_cast<uint8_t>(big5[++i]));
      out += c ? static_cast<char32_t>(c) : U'\uFFFD';
    }
  }
  return out;
}

// The lines read, one a row; the first line that follows a full one holding
// at most one character besides closing marks, the first line that goes on
// with a number the full line above it ended in, and the first line whose
// mark the window blanked at bytes 24-25 ("" when none).
struct Wrapped {
  std::string shown;
  std::string lone;
  std::string split;
  std::string blanked;

  // A line with the line above it in a window of width bytes.
  void Read(const std::string& above, const std::string& line, size_t width) {
    shown += plat::Big5ToUtf8(line) + "\n";
    if (blanked.empty() && line.size() > 25 && line.compare(24, 2, B5("　")) == 0)
      blanked = plat::Big5ToUtf8(line);
    if (above.size() < width) return;
    const std::u32string characters = Decoded(line), before = Decoded(above);
    if (split.empty() && !characters.empty() && !before.empty() && IsDigit(characters.front()) &&
        IsDigit(before.back()))
      split = plat::Big5ToUtf8(line);
    if (!lone.empty()) return;
    size_t count = 0;
    for (char32_t c : characters) count += !IsClosingMark(c) && c != U'　';
    if (count <= 1) lone = plat::Big5ToUtf8(line);
  }
  void Expect() const {
    EXPECT_EQ(lone, "") << "the window shows:\n" << shown;
    EXPECT_EQ(split, "") << "the window shows:\n" << shown;
    EXPECT_EQ(blanked, "") << "the window shows:\n" << shown;
  }
};

// The window's lines at one moment.
inline Wrapped Check(const std::vector<std::string>& lines, size_t width) {
  Wrapped w;
  for (size_t i = 0; i < lines.size(); ++i) w.Read(i ? lines[i - 1] : "", lines[i], width);
  return w;
}

// Follows the window while a scene runs: each line is read once it is
// complete (overwritten, scrolled away, or standing at the end), with the
// line above it and the width of the window that printed it.
class Watch {
 public:
  void Look(const std::vector<std::string>& now, size_t width) {
    for (size_t i = 0; i < before_.size(); ++i)
      if (i >= now.size() || now[i].rfind(before_[i], 0) != 0) Keep(i);
    // A line keeps the width of the window that last printed on it.
    widths_.resize(now.size(), width);
    for (size_t i = 0; i < now.size(); ++i)
      if (i >= before_.size() || now[i] != before_[i]) widths_[i] = width;
    before_ = now;
  }
  const Wrapped& Finish() {
    for (size_t i = 0; i < before_.size(); ++i) Keep(i);
    before_.clear();
    return read_;
  }

 private:
  void Keep(size_t i) { read_.Read(i ? before_[i - 1] : "", before_[i], widths_[i]); }
  std::vector<std::string> before_;
  std::vector<size_t> widths_;
  Wrapped read_;
};

}  // namespace linewatch
