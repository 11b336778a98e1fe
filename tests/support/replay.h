// Headless replays: the whole program from frame state 0, as the shell runs
// it (CGameApp::InitInstance, then Run's loop one pass at a time), on the
// headless backend with a clock of its own, in a program folder made from
// the sample set. A script feeds mouse and key events, the close box, menu
// commands and signals, keyed by frame or by virtual time, and answers the
// Yes/No boxes and the name dialogs; the replay records the boxes and
// dialogs, the sound calls and every file the program writes into Save/
// (the file layer tells of each), and reads the data area and the shown
// picture at any frame.
//
// Time is virtual: a pump that finds nothing waiting moves the clock to
// where the desktop backend would wake (the next tick, the wait limit, the
// next timed input), running the ticks due on the way; a pass after a frame
// that moved on does not wait, so the clock stays.
// One Replay at a time.
//
// A start clears the run state of every layer (their reset routines); a
// global missing from those starts as the run before in the same process
// left it, where a new process would start it afresh (two runs of one
// script that disagree show such a leftover). The frame callees are
// the real ones; a test may replace some after the constructor, before the
// first Step.
// With ReplayOptions::shellRun the shell's own CGameApp::Run runs instead,
// on a script keyed by time.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless.h"

namespace qvtest {

// When a scripted input arrives: before the pump of frame n (frame 0 is the
// first pass of the main loop), or at the first pump once the virtual time
// is ms milliseconds past the start, also a pump inside a pumped wait.
struct When {
  enum Kind : uint8_t { kFrame, kMs } kind;
  uint32_t n;
};
inline When AtFrame(uint32_t n) { return {When::kFrame, n}; }
inline When AtMs(uint32_t ms) { return {When::kMs, ms}; }

class ReplayScript {
 public:
  ReplayScript& Input(When when, const plat::Event& e);
  ReplayScript& Move(When when, int32_t x, int32_t y);
  // Move, press; the release comes one frame after the press arrived, so
  // that a frame sees the button held.
  ReplayScript& Click(When when, int32_t x, int32_t y);
  ReplayScript& RightClick(When when, int32_t x, int32_t y);
  // Key down (a virtual-key code); up one frame later.
  ReplayScript& Key(When when, uint32_t vk);
  ReplayScript& Char(When when, uint32_t ch);
  ReplayScript& Close(When when);  // the close box
  ReplayScript& Command(When when, uint32_t command);  // a frame menu item
  ReplayScript& Signal(When when, int sig);  // SIGINT or SIGTERM to the process

  // Answers for the Yes/No boxes in the order they open; once these are
  // used up, defaultAnswer. Other boxes answer Ok.
  ReplayScript& Answer(plat::BoxAnswer a);
  plat::BoxAnswer defaultAnswer = plat::BoxAnswer::No;
  // What is typed into the text dialogs (the name dialogs) in the order they
  // open: UTF-8, or nothing for Cancel. With none left a dialog is cancelled.
  ReplayScript& Type(std::optional<std::string> utf8);

  struct Entry {
    When when;
    plat::Event event;
    int signal = 0;          // nonzero: raise it instead of an event
    bool releaseLater = false;  // the matching release follows a frame later
  };
  std::vector<Entry> entries;
  std::deque<plat::BoxAnswer> answers;
  std::deque<std::optional<std::string>> typed;
};

struct SavedFile {
  uint32_t frame;     // the frame during which it was written (0 in a shell run)
  std::string name;   // as it lies in Save/
  std::vector<uint8_t> bytes;
};

struct ReplayOptions {
  // Files put into Save/ before the start, in order (a later one of the same
  // name wins): the Saves() of a run before, to start again where it ended.
  std::vector<SavedFile> saves;
  // Runs on the fresh program folder (trailing '/') before the start: extra
  // files, a damaged data file.
  std::function<void(const std::string& folder)> prepare;
  // False: the audio device refuses to open (the game's no-sound path).
  bool soundDevice = true;
  // The start stops after InitInstance, and RunShell runs the shell's own
  // CGameApp::Run; such a script keys its inputs by time only.
  bool shellRun = false;
  // False: the shown picture is not copied at each present, for a run that
  // never looks at it (the benchmarks, the soak); ShownHash and ShownPixel
  // then end the process with a message.
  bool keepShown = true;
};

class Replay {
 public:
  // Makes the folder and starts the program (InitInstance, then what Run
  // does before its loop). Started() is false when InitInstance refused.
  explicit Replay(ReplayScript script, ReplayOptions options = {});
  // Ends a program still running as Run ends it, and puts the test's own
  // backend, clock and folder back.
  ~Replay();
  Replay(const Replay&) = delete;
  Replay& operator=(const Replay&) = delete;

  // One pass of the main loop: the frame's scripted inputs, then the
  // shell's own pass (the pump, then RunFrame). When the quit arrives the program ends as Run ends it. False
  // once the program has ended.
  bool Step();
  // Up to n more frames; false once the program has ended.
  bool RunFrames(uint32_t n);
  // Frames until done() holds after a frame (checked first before any
  // frame), at most maxFrames; true when it held.
  bool RunUntil(const std::function<bool()>& done, uint32_t maxFrames);
  // Frames until the program ends, at most maxFrames; its exit status, or
  // -1 when it still runs.
  int RunToEnd(uint32_t maxFrames);
  // With shellRun: CGameApp::Run until the program ends, or until maxMs of
  // virtual time have passed (then a quit is posted and -1 returned); the
  // exit status. Frames are not counted.
  int RunShell(uint32_t maxMs);

  bool Started() const;
  bool Ended() const;
  int ExitStatus() const;       // -1 while running
  uint32_t Frame() const;       // frames run so far
  uint32_t IdlePasses() const;  // pumps that found nothing and moved the clock
  // Looks at the event queue, as the desktop backend's event loop takes
  // them: a pass that finds a paint asked for looks again before it waits.
  uint32_t Polls() const;
  uint32_t Paints() const;  // paint events taken
  uint32_t ElapsedMs() const;   // virtual time since the start

  const std::vector<plat::ShownBox>& Boxes() const;
  const std::vector<plat::ShownTextDialog>& TextDialogs() const;
  const std::vector<std::string>& SoundCalls() const;  // see sound_calls.h
  // The clips and stream music that really started, after every switch and
  // the voice latch (see sound_calls.h).
  const std::vector<std::string>& StartedSounds() const;
  // Every file the program wrote into Save/ since the start (not those
  // found there, nor those a test put there).
  const std::vector<SavedFile>& Saves() const;

  // FNV-1a over the whole data area; after the end, its value when the
  // quit arrived.
  uint64_t DataAreaHash() const;
  // The image a save holds (the data area from offset 256); empty when
  // there is no data area (before the start, after the end).
  std::vector<uint8_t> DataImage() const;
  // The picture as shown (800 x 600): its hash, and one pixel as 0xRRGGBB.
  uint64_t ShownHash() const;
  uint32_t ShownPixel(int x, int y) const;

  plat::HeadlessHost& Host();
  const std::string& Folder() const;

  struct Impl;

 private:
  void End();

  std::unique_ptr<Impl> impl_;
};

uint64_t Fnv1a(const uint8_t* data, size_t size);

// Outside a test (the benchmarks, the soak, the screenshots): a headless
// host, a virtual clock and a silent audio device of their own, to stand in
// between runs, since a run puts back the backends it found.
void InstallStandInBackends();

}  // namespace qvtest
