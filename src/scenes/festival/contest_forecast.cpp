// The forecast before each category's vote: the first three of the
// category's order, said in speaker frame 1.
#include <cstring>

#include "base/run_home.h"
#include "platform/big5.h"
#include "scenes/festival/contest_votes.h"
#include "sim/traits.h"
#include "text/text_helpers.h"
#include "ui/messages.h"
#include "ui/portraits.h"

namespace {

// Builds the forecast text for a category and has it spoken in a speaker frame until the player
// confirms. ContestForecastText ranks the records in g_contestRecords, so the line-up must be
// filled in first, and writes the caption and three names into g_run.forecastText.
// ShowContestForecast does this once, at its first step, for g_contestPhase, and later calls go on
// talking from that same buffer.
struct Run {
  uint32_t forecastStep = 0;
  char forecastText[160]{};
};
RunHome<Run> g_run{RunLayer::kGameScenes};

void AppendName(char* text, size_t size, uint16_t rec) {
  const uint16_t saved = g_msgPerson;
  // CopyPersonFullName takes its person from g_msgPerson, so this is set for the call and put back
  // right after it.
  g_msgPerson = rec;
  char name[40] = {};
  CopyPersonFullName(name, sizeof name);
  g_msgPerson = saved;
  const size_t len = std::strlen(text);
  if (len + 1 < size) CopyTextLimited(name, text + len, size - len);
}

void Append(char* text, size_t size, const char* tail) {
  const size_t len = std::strlen(text);
  if (len + 1 < size) CopyTextLimited(tail, text + len, size - len);
}

}  // namespace

const char* ContestForecastText(uint16_t category) {
  static const char* const kCaptions[3] = {B5("太陽神　獎　"), B5("月　神　獎　"),
                                           B5("星　神　獎　")};
  char* t = g_run.forecastText;
  const size_t n = sizeof g_run.forecastText;
  t[0] = 0;
  // Categories outside 1 to 3 give an empty text; the check also guards the kCaptions index.
  if (category < 1 || category > 3) return t;
  const uint16_t* order = RankPersons(g_contestRecords, category);
  auto rec = [&](int i) { return g_contestRecords[order[i] < kContestSlots ? order[i] : 0]; };
  Append(t, n, B5("預測："));
  Append(t, n, kCaptions[category - 1]);
  Append(t, n, B5(" 第一／"));
  AppendName(t, n, rec(0));
  Append(t, n, B5("@第二／"));
  AppendName(t, n, rec(1));
  Append(t, n, B5(" 第三／"));
  AppendName(t, n, rec(2));
  return t;
}

uint32_t ShowContestForecast() {
  switch (g_run.forecastStep) {
    case 0:
      ContestForecastText(g_contestPhase);
      OpenSpeakerFrame(1);
      g_run.forecastStep = 1;
      [[fallthrough]];
    case 1:
      if (!Talk(1, g_run.forecastText)) return 0;
      g_run.forecastStep = 2;
      return 0;
    default:
      if (!ConfirmMenu()) return 0;
      CloseSpeakerFrame(1);
      g_run.forecastStep = 0;
      return 1;
  }
}
