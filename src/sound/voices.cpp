// Voice clips by number and the festival's contestant voices.
#include <cstring>
#include <vector>

#include "base/report.h"
#include "platform/big5.h"
#include "platform/files.h"
#include "sim/data_area.h"
#include "sound/sound.h"
#include "sound/sound_manager.h"
#include "sound/voice_table.h"

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. A number past the end gives an empty string.
const std::string& VoiceFile(uint32_t n) {
  static const std::vector<std::string> table = ExpandVoiceTable();
  static const std::string none;
  return n < table.size() ? table[n] : none;
}

// The first mount holding the file wins. An empty out means that none has it, or that the path was
// null or empty.
void FindVoiceInMounts(const std::vector<std::string>& mounts, const char* path, std::string& out) {
  out.clear();
  if (!path || !*path) return;
  for (const std::string& mount : mounts) {
    std::string candidate = mount;
    if (candidate.empty() || candidate.back() != '/') candidate += '/';
    candidate += "QV";
    candidate += path + 1;  // "./voice/A001.qv1" -> "QV/voice/A001.qv1"
    if (plat::FileExists(candidate)) {
      out = candidate;
      return;
    }
  }
}

void FindVoiceOnCdrom(const char* path, std::string& out) {
  FindVoiceInMounts(plat::OpticalMounts(), path, out);
}

// After one number is accepted, later ones are ignored until a call with 0 releases the latch. The
// sink hears of every call, including the ignored ones.
void PlayVoice(uint32_t n) {
  GetSoundCallSink().VoiceCalled(n);
  if (n == 0) {
    g_voiceLatch = 0;
    return;
  }
  if (n >= kVoiceCount || g_voiceLatch) return;
  // Set before the voice switch and the file checks, so a clip that cannot be heard still holds
  // the latch.
  g_voiceLatch = 1;
  if (g_voiceOn != 1) return;
  const std::string& path = VoiceFile(n);
  if (plat::FileExists(path)) {
    g_soundManager.PlayStream(0, path.c_str(), 0, 0);
    return;
  }
  std::string found;
  FindVoiceOnCdrom(path.c_str(), found);
  if (!found.empty()) g_soundManager.PlayStream(0, found.c_str(), 0, 0);
}

// Entrant i (1..17) is contestant i + 1, person 33 + i; the winner's full
// name (given name first) starts with her given name.
static const char* ContestEntrantName(uint32_t i) {
  if (!g_personTable) return "";
  return AreaText(RecWord(GetPersonRecord(PersonIndex(33 + i)), kRecGivenName));
}

void SetYushoChr(uint16_t index, const char* name, uint32_t mode) {
  if (mode == 0) {
    g_yushoChr = index;
    return;
  }
  if (mode != 1) return;
  // Stays at 18 when no entrant matches. PlayYushoVoice accepts 18 for variants 0 and 2 but
  // reports an error for 1 and 3, which stop at 17.
  g_yushoChr = 18;
  for (uint32_t i = 1; i <= 17 && name; ++i) {
    const char* entrant = ContestEntrantName(i);
    // An empty entrant name must be skipped, because a comparison over zero characters would match
    // any name.
    if (*entrant && std::strncmp(name, entrant, std::strlen(entrant)) == 0) {
      g_yushoChr = static_cast<uint16_t>(i);
      return;
    }
  }
}

void PlayYushoVoice(uint32_t variant) {
  const int i = g_yushoChr;
  switch (variant) {
    case 0:
    case 2:
      if (i < 1 || i > 23) {
        if (variant == 0) ReportError("PlayYushoVoice error1");
        else ReportError("PlayYushoVoice error3 (%d)", i);
        return;
      }
      // Four clips per person in group N: person 1 gets 687 or 688, person 23 gets 775 or 776, the
      // last of the group.
      PlayVoice(static_cast<uint32_t>((variant == 0 ? 683 : 684) + 4 * i));
      return;
    case 1:
    case 3:
      if (i < 1 || i > 17) {
        if (variant == 1) ReportError("PlayYushoVoice error2");
        else ReportError("PlayYushoVoice error4");
        return;
      }
      // Two clips per entrant from the start of group O: entrant 1 gets 777 or 778, entrant 17
      // gets 809 or 810.
      PlayVoice(static_cast<uint32_t>((variant == 1 ? 775 : 776) + 2 * i));
      return;
    default:
      return;
  }
}

void SetButohChr(uint16_t i) { g_butohChr = i; }

void PlayButohChrVoice(uint32_t variant) {
  const int i = g_butohChr;
  // Tested before the index, so an unknown variant returns without an error report.
  if (variant > 1) return;
  if (i < 1 || i > 23) {
    ReportError("%s", variant == 0 ? B5("PlayButohChrVoice　error1") : B5("PlayButohChrVoice　error2"));
    return;
  }
  // The other two of each person's four clips: person 1 has 686 and 685 here, next to 687 and 688
  // in PlayYushoVoice.
  PlayVoice(static_cast<uint32_t>((variant == 0 ? 682 : 681) + 4 * i));
}
