/*
 * Runs the whole program inside a test, on a virtual clock, a headless host and a null sound
 * device, in a folder of its own. The constructor swaps these in for the process and starts the
 * program; the destructor ends it and puts the old ones back. Between them either Step runs one
 * pass at a time or RunShell runs the program's own loop, as the options chose. Scripted input
 * waits in two queues, by frame and by millisecond, and enters through Impl::Deliver. Time moves
 * only when the program waits with nothing to do.
 */
#include "support/replay.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>

#include "app/app_globals.h"
#include "app/display_mode.h"
#include "app/frame.h"
#include "app/main_frame.h"
#include "app/reset.h"
#include "app/shell.h"
#include "app/work_setup.h"
#include "base/input.h"
#include "base/mouse_cells.h"
#include "base/pump.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/signals.h"
#include "sampledata.h"
#include "sim/data_area.h"
#include "sound/sound.h"
#include "support/sound_calls.h"

namespace qvtest {

namespace fs = std::filesystem;

// Each byte is mixed in before the multiplication, so order matters. Empty input gives the start
// value, not the 0 that callers use for a missing data area.
uint64_t Fnv1a(const uint8_t* data, size_t size) {
  uint64_t h = 14695981039346656037ull;
  for (size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 1099511628211ull;
  return h;
}

namespace {

// Ticks at their own times however the clock is moved, so that a jump to a
// wait limit between two ticks keeps the tick phase.
class ReplayClock : public plat::Clock {
 public:
  uint32_t NowMs() override { return now_; }
  // There is one tick at a time: a second call replaces the first. A period of 0 becomes 1, as
  // AdvanceTo would otherwise never get past the tick, and the id skips 0 when it wraps.
  uint32_t StartTicks(uint32_t periodMs, plat::TickCallback cb) override {
    period_ = periodMs ? periodMs : 1;
    cb_ = cb;
    next_ = now_ + period_;
    if (++id_ == 0) ++id_;
    return id_;
  }
  // An id from an earlier StartTicks is ignored, so a late stop cannot end the tick that replaced
  // it.
  void StopTicks(uint32_t id) override {
    if (id == id_) cb_ = nullptr;
  }
  bool NextTick(uint32_t* at) const {
    if (!cb_) return false;
    *at = next_;
    return true;
  }
  // Moves to ms, running every tick due on the way at its time.
  void AdvanceTo(uint32_t ms) {
    // From 0 with a period of 15, a move to 40 ticks at 15 and 30, leaves the next at 45 and ends
    // at 40. The signed difference keeps the order right when the counter wraps. next_ moves on
    // before the callback, which may stop or restart the ticks itself.
    while (cb_ && static_cast<int32_t>(next_ - ms) <= 0) {
      now_ = next_;
      next_ += period_;
      cb_();
    }
    // A time already past leaves the clock alone; it never runs backwards.
    if (static_cast<int32_t>(ms - now_) > 0) now_ = ms;
  }

  static constexpr uint32_t kStartMs = 3600000u;

 private:
  uint32_t now_ = kStartMs;
  uint32_t period_ = 15;
  uint32_t next_ = 0;
  uint32_t id_ = 0;
  plat::TickCallback cb_ = nullptr;
};

// The build writes the sample set once; without it (the library used
// elsewhere) it is written once per process. Each run gets a copy.
struct SampleFolders {
  // The process id in the path keeps test processes running side by side out of each other's
  // folders.
  fs::path root = fs::temp_directory_path() / ("qvtest-" + std::to_string(::getpid())) / "replay";
  fs::path pristine;
  int runs = 0;
  // Runs at process exit. The error codes keep a failed removal from throwing out of a destructor.
  ~SampleFolders() {
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::remove(root.parent_path(), ec);  // the process's folder, when nothing else is in it
  }
};

SampleFolders& Folders() {
  static SampleFolders f;
  return f;
}

fs::path PristineSet() {
  SampleFolders& f = Folders();
  if (!f.pristine.empty()) return f.pristine;
#ifdef QV_REPLAY_SET
  // The set from the build is used only when its stamp file is there; otherwise the set is written
  // below. Either way the path is remembered, so this happens once.
  if (fs::exists(fs::path(QV_REPLAY_SET) / "data" / ".stamp")) return f.pristine = QV_REPLAY_SET;
#endif
  fs::path set = f.root / "set";
  fs::remove_all(set);
  fs::create_directories(set);
  std::string p = set.string() + "/";
  if (!sampledata::MakeFolders(p) || !sampledata::WriteDataImage(p) || !sampledata::WritePictureSet(p) ||
      !sampledata::WriteSoundSet(p)) {
    std::fprintf(stderr, "replay: the sample set could not be written\n");
    std::abort();
  }
  return f.pristine = set;
}

std::string MakeProgramFolder() {
  fs::path set = PristineSet();
  // The counter gives each replay a new folder, run1, run2 and so on, so what one run writes does
  // not reach the next or the shared set.
  fs::path run = Folders().root / ("run" + std::to_string(++Folders().runs));
  fs::remove_all(run);
  fs::create_directories(run);
  for (const char* sub : {"data", "snd", "voice"})
    fs::copy(set / sub, run / sub, fs::copy_options::recursive);
  fs::remove(run / "data" / ".stamp");
  return run.string() + "/";
}

// Copies the press, so position and key stay the same and only the type changes. Whatever is not a
// mouse button becomes KeyUp.
plat::Event ReleaseOf(const plat::Event& press) {
  plat::Event e = press;
  switch (press.type) {
    case plat::EventType::LButtonDown: e.type = plat::EventType::LButtonUp; break;
    case plat::EventType::RButtonDown: e.type = plat::EventType::RButtonUp; break;
    default: e.type = plat::EventType::KeyUp; break;
  }
  return e;
}

}  // namespace

struct Replay::Impl {
  class Host : public plat::HeadlessHost {
   public:
    explicit Host(Impl* impl) : impl_(impl) {}
    bool PeekEvent(plat::Event& out, bool mayWait) override {
      ++impl_->polls;
      // Inputs due by now go in before the look, so this same call can return them. After a wait
      // the call still returns false, and what came due is found by the next one.
      impl_->Deliver(When::kMs);
      if (HeadlessHost::PeekEvent(out, mayWait)) {
        if (out.type == plat::EventType::Paint) ++impl_->paints;
        // The data area is hashed at the first Quit, before the shutdown can change or free it.
        if (out.type == plat::EventType::Quit && !impl_->quitSeen) {
          impl_->quitSeen = true;
          impl_->endHash = g_dataArea ? Fnv1a(g_dataArea, kDataAreaSize) : 0;
        }
        return true;
      }
      if (mayWait) impl_->WaitIdle();
      return false;
    }

   private:
    Impl* impl_;
  };

  // Nothing waits: the clock moves to where the desktop backend would wake.
  void WaitIdle() {
    uint32_t now = clock.NowMs();
    uint32_t target = now + 15;  // nothing would wake it: the next pass comes later anyway
    auto earlier = [&](uint32_t t) {
      if (static_cast<int32_t>(t - target) < 0) target = t;
    };
    uint32_t tick;
    // A running tick replaces the 15 ms default even when it is later; the host's limit and the
    // next scripted input can only bring the time forward. With a tick at 115, a limit at 108 and
    // an input at 112, the clock goes to 108.
    if (clock.NextTick(&tick)) target = tick;
    if (host.waitLimited) earlier(host.waitUntilMs);
    if (!byMs.empty()) earlier(ReplayClock::kStartMs + byMs.begin()->first);
    // A limit already past wakes at once; a millisecond still passes.
    if (static_cast<int32_t>(target - now) < 1) target = now + 1;
    clock.AdvanceTo(target);
    ++idlePasses;
    // A shell run never passes through Step, so its saves are collected here.
    if (shellRun) NoteSaves();
    // The time limit is looked at only here, where the clock moves. cutShort makes the quit go out
    // once and tells RunShell that the program did not stop by itself.
    if (shellLimited && !cutShort && static_cast<int32_t>(clock.NowMs() - shellEndMs) >= 0) {
      cutShort = true;
      host.PostQuit();
    }
  }

  void Deliver(When::Kind kind) {
    auto& queue = kind == When::kFrame ? byFrame : byMs;
    uint32_t bound = kind == When::kFrame ? frame : clock.NowMs() - ReplayClock::kStartMs;
    // Takes everything due, earliest first; entries with the same key keep the order they were
    // added in. A release is queued one frame or millisecond later, beyond bound, so the program
    // sees the press first: pressed at frame 10, released at frame 11.
    while (!queue.empty() && queue.begin()->first <= bound) {
      ReplayScript::Entry e = queue.begin()->second;
      queue.erase(queue.begin());
      // An entry with a signal raises it and pushes no event.
      if (e.signal) {
        ::raise(e.signal);
        continue;
      }
      host.Push(e.event);
      if (!e.releaseLater) continue;
      // A shell run counts no frames: the release waits for the next pump
      // after a wait.
      if (shellRun) {
        uint32_t at = clock.NowMs() - ReplayClock::kStartMs + 1;
        byMs.insert({at, {AtMs(at), ReleaseOf(e.event)}});
      } else {
        byFrame.insert({frame + 1, {AtFrame(frame + 1), ReleaseOf(e.event)}});
      }
    }
  }

  // The file layer tells of each write: one into Save/ waits for the next
  // look, which takes the files written since the last one in the order of
  // their names, each as last written.
  static void OnWrite(void* context, const std::string& path, const void* data, size_t size) {
    Impl& m = *static_cast<Impl*>(context);
    fs::path written = path;
    if (written.is_relative()) {
      std::error_code ec;
      written = fs::current_path(ec) / written;
    }
    std::error_code ec;
    // Compares the folders themselves, so the spelling of the path does not matter. Files in
    // folders below Save, and writes while Save does not exist, are passed over.
    if (!fs::equivalent(written.parent_path(), fs::path(m.folder) / "Save", ec)) return;
    const auto* p = static_cast<const uint8_t*>(data);
    m.written[written.filename().string()].assign(p, p + size);
  }

  // The map gives the order by name. Step calls this before it raises the frame number, so a save
  // carries the number of the frame that wrote it.
  void NoteSaves() {
    for (auto& [name, bytes] : written) saves.push_back({frame, name, std::move(bytes)});
    written.clear();
  }

  ReplayClock clock;
  Host host{this};
  plat::NullAudioDevice audio;
  SoundCallLog sounds;
  // Keyed by frame number and by milliseconds since kStartMs.
  std::multimap<uint32_t, ReplayScript::Entry> byFrame, byMs;
  std::map<std::string, std::vector<uint8_t>> written;
  std::vector<SavedFile> saves;
  plat::Host* oldHost = nullptr;
  plat::Clock* oldClock = nullptr;
  plat::AudioDevice* oldAudio = nullptr;
  std::string oldDir;
  uint32_t frame = 0;
  uint32_t idlePasses = 0;
  uint32_t polls = 0, paints = 0;
  bool started = false, ended = false;
  int exitStatus = -1;
  bool quitSeen = false;
  uint64_t endHash = 0;
  std::string folder;
  bool shellRun = false, shellLimited = false, cutShort = false;
  uint32_t shellEndMs = 0;
};

// The order matters: the folder is filled before it becomes the current one, the old backends are
// remembered before the new ones go in, and run state is reset before InitInstance.
Replay::Replay(ReplayScript script, ReplayOptions options) : impl_(std::make_unique<Impl>()) {
  Impl& m = *impl_;
  for (const auto& e : script.entries)
    (e.when.kind == When::kFrame ? m.byFrame : m.byMs).insert({e.when.n, e});
  m.host.answers = script.answers;
  m.host.defaultAnswer = script.defaultAnswer;
  m.host.textAnswers = script.typed;
  m.audio.keep = false;
  m.audio.failOpen = !options.soundDevice;
  m.host.keepShown = options.keepShown;

  m.folder = MakeProgramFolder();
  if (!options.saves.empty()) fs::create_directory(m.folder + "Save");
  for (const SavedFile& f : options.saves) {
    if (!sampledata::WriteBytes(m.folder + "Save/" + f.name, f.bytes)) std::abort();
  }
  // Comes after the saves are written, so it can still change or remove them.
  if (options.prepare) options.prepare(m.folder);
  char cwd[4096];
  m.oldDir = ::getcwd(cwd, sizeof cwd) ? cwd : ".";
  if (::chdir(m.folder.c_str()) != 0) {
    std::fprintf(stderr, "replay: cannot enter %s\n", m.folder.c_str());
    std::abort();
  }
  m.oldHost = plat::HasHost() ? &plat::GetHost() : nullptr;
  m.oldClock = &plat::GetClock();
  m.oldAudio = &plat::GetAudioDevice();
  plat::SetHost(&m.host);
  plat::SetClock(&m.clock);
  plat::SetAudioDevice(&m.audio);
  ResetAllRunState();
  g_frameCallees = DefaultFrameCallees();
  SetSoundCallSink(&m.sounds);
  plat::InstallQuitSignals();
  // What lies there before the start was not written by this run.
  plat::SetWriteObserver(&Impl::OnWrite, &m);

  CGameApp app;
  // A failed start counts as ended but not started: Step returns false, ExitStatus gives 1 and the
  // destructor leaves End out.
  if (!app.InitInstance()) {
    m.ended = true;
    m.exitStatus = 1;
    return;
  }
  g_baseDir = m.folder;
  // A shell run stops short of Start; RunShell calls Run later.
  m.shellRun = options.shellRun;
  if (m.shellRun) {
    m.started = true;
    return;
  }
  app.Start();
  m.started = true;
}

Replay::~Replay() {
  Impl& m = *impl_;
  // A shell run that never ran still has its sound and frame to end.
  if (m.started && !m.ended) End();
  // From here on nothing may reach into Impl: the observer and the sound sink point into it, and
  // the backends are its members, so all are taken out before it is destroyed. The folder goes
  // last, once it is no longer the current one.
  plat::SetWriteObserver(nullptr, nullptr);
  SetSoundCallSink(nullptr);
  SetEventHandler(nullptr);
  SetSignalQuitHandler(nullptr);
  ResetAllRunState();
  g_frameCallees = DefaultFrameCallees();
  plat::SetHost(m.oldHost);
  plat::SetClock(m.oldClock);
  plat::SetAudioDevice(m.oldAudio);
  if (::chdir(m.oldDir.c_str()) != 0) std::fprintf(stderr, "replay: cannot go back to %s\n", m.oldDir.c_str());
  std::error_code ec;
  fs::remove_all(m.folder, ec);
}

// As Run ends once its loop is over.
void Replay::End() {
  Impl& m = *impl_;
  // Hashed before End() shuts the program down, unless a Quit has already stored the hash.
  if (!m.quitSeen) m.endHash = g_dataArea ? Fnv1a(g_dataArea, kDataAreaSize) : 0;
  m.exitStatus = CGameApp().End();
  m.ended = true;
  // Picks up files written during the shutdown, under the number of the last frame.
  m.NoteSaves();
}

bool Replay::Step() {
  Impl& m = *impl_;
  if (!m.started || m.ended || m.shellRun) return false;
  m.Deliver(When::kFrame);
  // A new CGameApp for each pass works because the state between passes lies outside the object. A
  // pass that ends the program is not counted as a frame.
  if (!CGameApp().Pass()) {
    End();
    return false;
  }
  m.NoteSaves();
  ++m.frame;
  return true;
}

int Replay::RunShell(uint32_t maxMs) {
  Impl& m = *impl_;
  // A second call returns the stored status without running again; a replay not made for the shell
  // gives its current status, -1 while it runs.
  if (!m.shellRun || !m.started || m.ended) return m.exitStatus;
  if (!m.byFrame.empty()) {
    std::fprintf(stderr, "replay: a shell run takes no inputs keyed by frame\n");
    return -1;
  }
  m.shellLimited = true;
  m.shellEndMs = m.clock.NowMs() + maxMs;
  CGameApp app;
  int status = app.Run();
  m.ended = true;
  m.exitStatus = m.cutShort ? -1 : status;
  m.NoteSaves();
  return m.exitStatus;
}

bool Replay::RunFrames(uint32_t n) {
  for (uint32_t i = 0; i < n; ++i)
    if (!Step()) return false;
  return !Ended();
}

// With maxFrames 3 there are at most three steps. done() is asked once more when a step fails, so
// a condition met by the program's end still counts.
bool Replay::RunUntil(const std::function<bool()>& done, uint32_t maxFrames) {
  for (uint32_t i = 0;; ++i) {
    if (done()) return true;
    if (i == maxFrames || !Step()) return done();
  }
}

// Gives -1 when the program is still running after maxFrames.
int Replay::RunToEnd(uint32_t maxFrames) {
  for (uint32_t i = 0; i < maxFrames && Step(); ++i) {
  }
  return ExitStatus();
}

bool Replay::Started() const { return impl_->started; }
bool Replay::Ended() const { return impl_->ended; }
int Replay::ExitStatus() const { return impl_->exitStatus; }
uint32_t Replay::Frame() const { return impl_->frame; }
uint32_t Replay::IdlePasses() const { return impl_->idlePasses; }
uint32_t Replay::Polls() const { return impl_->polls; }
uint32_t Replay::Paints() const { return impl_->paints; }
uint32_t Replay::ElapsedMs() const { return impl_->clock.NowMs() - ReplayClock::kStartMs; }
const std::vector<plat::ShownBox>& Replay::Boxes() const { return impl_->host.boxes; }
const std::vector<plat::ShownTextDialog>& Replay::TextDialogs() const { return impl_->host.textDialogs; }
const std::vector<std::string>& Replay::SoundCalls() const { return impl_->sounds.calls; }
const std::vector<std::string>& Replay::StartedSounds() const { return impl_->sounds.started; }
const std::vector<SavedFile>& Replay::Saves() const { return impl_->saves; }
plat::HeadlessHost& Replay::Host() { return impl_->host; }
const std::string& Replay::Folder() const { return impl_->folder; }

uint64_t Replay::DataAreaHash() const {
  // The live area may be gone after the end, so the stored hash is used. DataImage has no such
  // copy and returns an empty vector then.
  if (impl_->ended) return impl_->endHash;
  return g_dataArea ? Fnv1a(g_dataArea, kDataAreaSize) : 0;
}

std::vector<uint8_t> Replay::DataImage() const {
  if (impl_->ended || !g_dataArea) return {};
  return {g_dataArea + kImageOffset, g_dataArea + kImageEnd};
}

namespace {
void NeedShown(const plat::HeadlessHost& host) {
  if (host.keepShown) return;
  std::fprintf(stderr, "replay: the shown picture is not kept (ReplayOptions::keepShown)\n");
  std::abort();
}
}  // namespace

uint64_t Replay::ShownHash() const {
  NeedShown(impl_->host);
  const auto& shown = impl_->host.shown;
  return Fnv1a(shown.data(), shown.size());
}

uint32_t Replay::ShownPixel(int x, int y) const {
  NeedShown(impl_->host);
  if (x < 0 || x >= 800 || y < 0 || y >= 600) return 0;
  // Rows are stored bottom up with three bytes a pixel, blue first, and the result is 0xRRGGBB.
  // Pixel (0, 0) lies at 599 * 800 * 3 = 1437600. A position outside gives 0, the same as black.
  const uint8_t* p = impl_->host.shown.data() + (static_cast<size_t>(599 - y) * 800 + x) * 3;
  return static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[0];
}

// The three are static because the platform layer is given pointers to them. A Replay made
// afterwards takes them as the old backends and puts them back when it is destroyed.
void InstallStandInBackends() {
  static plat::HeadlessHost host;
  static plat::VirtualClock clock;
  static plat::NullAudioDevice audio;
  audio.keep = false;
  plat::SetHost(&host);
  plat::SetClock(&clock);
  plat::SetAudioDevice(&audio);
}

}  // namespace qvtest
