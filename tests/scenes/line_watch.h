// The message window's lines as the player reads them: a wrap never leaves
// a line holding one character alone, or only closing marks (a bracket or a
// stop that the line before could not keep), nor cuts a number in two; no
// closing mark stands at bytes 24-25 of a line, where the window blanks it;
// and what a person says starts a line, the speaker's name with it, after a
// break of the text's own.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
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

// Whether text ends in a word of saying (說, 問道, 大叫, 笑著, ...) rather
// than in a word that only ends like one (小說, 聽說, 學問): the longest
// word that ends text decides. 道 and 叫 count only in a compound (說道,
// 大叫), so that a name such as 小道 or a verb such as 知道 says nothing;
// a name that ends in 說, 問, 答 or 喊 is taken for narration.
inline bool EndsInSayingWord(std::u32string_view text) {
  static constexpr std::u32string_view kSaying[] = {
      U"說", U"說道", U"說著", U"問", U"問道", U"答", U"答道", U"回答", U"喊", U"喊道", U"喊著", U"大喊",
      U"叫道", U"叫著", U"大叫", U"嚷道", U"笑道", U"笑著", U"嘆道", U"罵道"};
  static constexpr std::u32string_view kOther[] = {U"小說", U"傳說", U"聽說", U"據說", U"學說", U"解說",
                                                   U"學問", U"顧問", U"疑問", U"訪問"};
  size_t longest = 0;
  bool saying = false;
  for (std::u32string_view word : kSaying)
    if (word.size() > longest && text.ends_with(word)) longest = word.size(), saying = true;
  for (std::u32string_view word : kOther)
    if (word.size() > longest && text.ends_with(word)) longest = word.size(), saying = false;
  return saying;
}

// The lines read, in the order printed; the first line that a full one ran
// on into holding at most one character besides closing marks, the first
// line that goes on with a number the line before it ended in, the first
// line whose mark the window blanked at bytes 24-25, and the first line on
// which a speech opens other than at its start ("" when none).
//
// A 「 opens a speech when its quote holds a stop or a pause before its 」,
// or what stands before it on its line ends in a word of saying; any other
// quote is taken as a name or a title. The speech starts its line when
// nothing but the speaker's name stands before its 「 there and the printer
// broke the line before ("@", a new page) rather than wrapping into it.
// What stands before the 「 counts as narration only when it holds a
// closing mark or ends in a word of saying: other narration before a
// speech on its line, such as 她點點頭「好。」, is taken for the speaker's
// name and passes.
struct Wrapped {
  std::string shown;
  std::string lone;
  std::string split;
  std::string blanked;
  std::string unstarted;
  // Texts whose given wording leaves their last line short: that line is
  // not counted as left alone.
  std::vector<std::string> givenShort;

  // A line, with the line printed before it on its page and whether that
  // one ran on into it (the printer wrapped there).
  void Read(const std::string& above, const std::string& line, bool ranOn) {
    shown += plat::Big5ToUtf8(line) + "\n";
    if (blanked.empty() && line.size() > 25 && line.compare(24, 2, B5("　")) == 0)
      blanked = plat::Big5ToUtf8(line);
    const std::u32string characters = Decoded(line), before = Decoded(above);
    ReadSpeeches(characters, line, !ranOn);
    if (!ranOn) return;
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
  void ExpectSpeechesStartTheirLines() const {
    EXPECT_EQ(Unstarted(), "") << "a speech does not start its line; the window shows:\n" << shown;
  }

 private:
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
      if (characters[i] == U'「') {
        const bool introduced = EndsInSayingWord(std::u32string_view(characters).substr(0, i));
        if (led || !fresh || introduced) {
          const int spoken = introduced ? 1 : Spoken(characters, i + 1);
          if (spoken == 1) unstarted = plat::Big5ToUtf8(line);
          if (spoken == -1) open_ = plat::Big5ToUtf8(line);
        }
      }
      led = led || IsClosingMark(characters[i]);
    }
  }
  std::string open_;  // the line of a quote not yet placed that ran on past it
};

// Follows the message window while it is installed: each line is read once,
// when the window is done with it (a newline, a cleared page, a change of
// context, or the end of the watch), in the order printed, with the line
// printed before it on its page and the break the printer made between
// them. The lines are read as the window's text slots show them. A watch
// made while another is installed hands the window back to it at its end.
class Watch : public LineEndSink {
 public:
  explicit Watch(std::vector<std::string> givenShort = {}) {
    read_.givenShort = std::move(givenShort);
    outer_ = SetLineEndSink(this);
  }
  ~Watch() override { SetLineEndSink(outer_); }
  Watch(const Watch&) = delete;
  Watch& operator=(const Watch&) = delete;

  void LineEnded(bool runsOn) override {
    Take();
    lastContext_ = g_msgContext;
    ranOn_ = runsOn;
  }
  void PageEnded() override {
    // The main window keeps its line while a speaker talks, read as the
    // speaker's window opened: back from it, the page's end reads that line
    // again only once text has been added.
    const bool kept = g_msgContext == 0 && lastContext_ == 1 && g_msgWin.column == mainColumn_;
    if (g_msgWin.column != 0 && !kept) Take();
    if (g_msgContext == 0) mainColumn_ = g_msgWin.column;
    lastContext_ = g_msgContext;
    above_.clear();
    ranOn_ = false;
  }
  // Reads the line the window still works on.
  const Wrapped& Finish() {
    PageEnded();
    return read_;
  }

 private:
  // The text slot of the line under the cursor, as shown.
  static std::string Shown() {
    const int row = g_msgWin.linesUsed == 0 ? 0 : g_msgWin.linesUsed - 1;
    const char* p = g_mainWindowGroup.At(row);
    std::string line = p ? p : "";
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
  }
  void Take() {
    const std::string line = Shown();
    read_.Read(above_, line, ranOn_);
    above_ = line;
  }
  Wrapped read_;
  LineEndSink* outer_ = nullptr;  // the sink installed before this one
  uint16_t mainColumn_ = 0;  // the main window's column at its page's last end
  int lastContext_ = -1;  // the context of the last notice
  std::string above_;  // the line read last on this page
  bool ranOn_ = false;  // whether the printer wrapped into the line under the cursor
};

}  // namespace linewatch
