// The message window's lines as the player reads them: a wrap never leaves
// a line holding one character alone, or only closing marks (a bracket or a
// stop that the line before could not keep), nor cuts a number in two; no
// closing mark stands at bytes 24-25 of a line, where the window blanks it;
// and what a person says starts a line, the speaker's name with it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/big5.h"
#include "text/text_groups.h"
#include "ui/message_window.h"

namespace linewatch {

// The marks that close what stands before them.
inline bool IsClosingMark(char32_t c) {
  static const std::u32string kMarks = U"、。，．！？：；」』）‥…";
  return kMarks.find(c) != std::u32string::npos;
}

// The marks inside a quote that make it something said: a quoted name or
// title holds none.
inline bool IsSpokenMark(char32_t c) {
  static const std::u32string kMarks = U"、。，．！？：；‥…";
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
// with a number the full line above it ended in, the first line whose mark
// the window blanked at bytes 24-25, and the first line on which a speech
// opens other than at its start ("" when none).
//
// A 「 opens a speech when its quote holds a stop or a pause before its 」
// (a quoted name or title holds none). The speech starts its line when the
// 「 is the line's first character, or follows only the speaker's name
// there, and the line starts afresh: the line above was not full, or ended
// on a closing mark or a field laid out with blanks (a heading). So text
// before it on its line (after a stop, or another speech), or a line above
// that ran on into it (a name cut from its 「), is caught.
struct Wrapped {
  std::string shown;
  std::string lone;
  std::string split;
  std::string blanked;
  std::string unstarted;
  // Texts whose given wording leaves their last line short: that line is
  // not counted as left alone.
  std::vector<std::string> givenShort;

  // A line with the line above it in a window of width bytes.
  void Read(const std::string& above, const std::string& line, size_t width) {
    shown += plat::Big5ToUtf8(line) + "\n";
    if (blanked.empty() && line.size() > 25 && line.compare(24, 2, B5("　")) == 0)
      blanked = plat::Big5ToUtf8(line);
    const std::u32string characters = Decoded(line), before = Decoded(above);
    ReadSpeeches(characters, line, above.size() < width || !RanOn(before));
    if (above.size() < width) return;
    if (split.empty() && !characters.empty() && !before.empty() && IsDigit(characters.front()) &&
        IsDigit(before.back()))
      split = plat::Big5ToUtf8(line);
    if (!lone.empty()) return;
    size_t count = 0;
    for (char32_t c : characters) count += !IsClosingMark(c) && c != U'　';
    if (count <= 1 && std::find(givenShort.begin(), givenShort.end(), above + line) == givenShort.end())
      lone = plat::Big5ToUtf8(line);
  }
  // The first line with a speech that does not start it, a quote still
  // open at the end counted as said.
  std::string Unstarted() const { return unstarted.empty() ? open_ : unstarted; }
  void Expect() const {
    EXPECT_EQ(lone, "") << "the window shows:\n" << shown;
    EXPECT_EQ(split, "") << "the window shows:\n" << shown;
    EXPECT_EQ(blanked, "") << "the window shows:\n" << shown;
    ExpectSpeechesStartTheirLines();
  }
  // The speech check alone, for whole runs whose own lines wrap as given.
  void ExpectSpeechesStartTheirLines() const { EXPECT_EQ(Unstarted(), "") << "the window shows:\n" << shown; }

 private:
  // Whether a full line's last words run on into the next line: no closing
  // mark ends it, and they hold no blank.
  static bool RanOn(const std::u32string& full) {
    for (size_t i = full.size(); i-- > 0;) {
      if (IsClosingMark(full[i])) return i + 1 < full.size();
      if (full[i] == U'　') return false;
    }
    return !full.empty();
  }
  // Whether the quote from characters[from] holds a mark before its 」:
  // 1 it does, 0 it closes without one, -1 it runs on past the line.
  static int Spoken(const std::u32string& characters, size_t from) {
    for (size_t i = from; i < characters.size(); ++i) {
      if (characters[i] == U'」') return 0;
      if (IsSpokenMark(characters[i])) return 1;
    }
    return -1;
  }
  void ReadSpeeches(const std::u32string& characters, const std::string& line, bool fresh) {
    if (!open_.empty()) {
      // A quote that runs on is a speech unless this line closes it first.
      if (unstarted.empty() && Spoken(characters, 0) != 0) unstarted = open_;
      open_.clear();
    }
    bool led = false;  // a closing mark stands before, on this line
    for (size_t i = 0; i < characters.size() && unstarted.empty(); ++i) {
      if (characters[i] == U'「' && (led || !fresh)) {
        const int spoken = Spoken(characters, i + 1);
        if (spoken == 1) unstarted = plat::Big5ToUtf8(line);
        if (spoken == -1) open_ = plat::Big5ToUtf8(line);
      }
      led = led || IsClosingMark(characters[i]);
    }
  }
  std::string open_;  // the line of a quote not yet placed that ran on past it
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
  explicit Watch(std::vector<std::string> givenShort = {}) { read_.givenShort = std::move(givenShort); }
  void Look(const std::vector<std::string>& now, size_t width) {
    for (size_t i = 0; i < before_.size(); ++i)
      if (i >= now.size() || now[i].rfind(before_[i], 0) != 0) Keep(i);
    // A line keeps the width of the window that last printed on it.
    widths_.resize(now.size(), width);
    for (size_t i = 0; i < now.size(); ++i)
      if (i >= before_.size() || now[i] != before_[i]) widths_[i] = width;
    before_ = now;
  }
  // The main window as it stands.
  void LookAtWindow() {
    std::vector<std::string> lines;
    for (uint8_t i = 0; i < 7; ++i) {
      const char* p = MainWindowTexts(i);
      std::string line = p ? p : "";
      while (!line.empty() && line.back() == ' ') line.pop_back();
      lines.push_back(std::move(line));
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    Look(lines, g_msgWin.lineWidth);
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
