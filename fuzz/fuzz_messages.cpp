// Messages from outside bytes: any text with any "&" codes, any numbers,
// any person records, in the main window or a speech window anywhere,
// printed to the end with clicks at the page waits. Never a read or write
// past a buffer, the data area or the planes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/input.h"
#include "base/surfaces.h"
#include "base/timer.h"
#include "base/work_memory.h"
#include "fuzz_support.h"
#include "gfx/planes.h"
#include "image_content.h"
#include "sim/data_area.h"
#include "ui/glyphs.h"
#include "ui/message_window.h"
#include "ui/messages.h"
#include "ui/reset.h"
#include "text/text_groups.h"

namespace {

std::vector<uint8_t> g_area(kDataAreaSize);
std::vector<uint8_t> g_planes[4];

void Setup() {
  FuzzInstallHeadless();
  g_screen = new CScreenSurfaces();
  MainWindowTexts(7);
  g_dataArea = g_area.data();
  std::vector<uint8_t> image;
  if (sampledata::BuildWindow1(image)) std::memcpy(g_area.data() + kImageOffset, image.data(), image.size());
  ParseDataArea();
  for (int i = 0; i < 4; ++i) {
    g_planes[i].assign(40960, 0);
    g_textPlanes.plane[i] = g_planes[i].data();
  }
}

uint16_t Word(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Runs a step machine to its end, holding a button now and then so that
// page waits and repeat delays end.
template <class Step>
void RunToEnd(Step step) {
  for (int frame = 0; frame < 20000; ++frame) {
    g_leftButton = (frame % 97) > 90 ? 1 : 0;
    if (step()) break;
    OnTimerTick();
  }
  g_leftButton = 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static bool ready = (Setup(), true);
  (void)ready;
  if (size < 24) return 0;
  FuzzInstallHeadless();
  ResetUiState();
  SelectMessageContext(0);
  InitMainMessageWindow();
  ClearMessageWindow();
  for (int i = 0; i < 4; ++i) g_msgNum[i] = Word(data + 2 * i);
  g_msgMonth = Word(data + 8);
  g_msgDay = Word(data + 10);
  g_msgBig = Word(data + 12) | static_cast<uint32_t>(Word(data + 14)) << 16;
  g_daughter = Word(data + 16) % 2 ? GetPersonRecord(PersonIndex(0)) : Word(data + 16);
  g_opponent = Word(data + 18);
  const uint8_t mode = data[20];
  g_typewriterOn = mode & 1;
  SetTalkWaitTicks(0);
  if (mode & 2) {
    g_speakerRect[0] = data[21] % 100;
    g_speakerRect[1] = data[22] * 2;
    g_speakerRect[2] = static_cast<uint16_t>(g_speakerRect[0] + 1 + data[23] % 60);
    g_speakerRect[3] = static_cast<uint16_t>(g_speakerRect[1] + 100);
    g_speechLineCount = static_cast<uint16_t>(1 + (mode >> 4) % 7);
    g_speechLineWidth = static_cast<uint16_t>(1 + data[23] % 80);
    OpenSpeechWindow();
  }
  const std::string text(reinterpret_cast<const char*>(data + 24), size - 24);
  const char* t = text.c_str();
  if (mode & 4) {
    RunToEnd([t] { return ShowMessageWait(t); });
  } else {
    RunToEnd([t] { return ShowMessage(t); });
  }
  // The renderer at every size mode, straight into the planes.
  SetTextColour(mode >> 6);
  RunToEnd([&] { return DrawPlaneTextStyle1(t, data[21], data[22]); });
  SetTextColour(0);
  CloseSpeechWindow();
  return 0;
}

// fontconfig keeps a block from parsing its configuration for the whole run.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
