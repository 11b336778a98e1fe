// The sound part of the set: the stream music snd/qv01.qv1 to qv15.qv1 and
// every voice clip of the table.
#include <cstdio>

#include "sampledata.h"
#include "sound/voice_table.h"
#include "sound_qv1.h"

namespace sampledata {

bool WriteSoundSet(const std::string& root) {
  const Mp3Params music{22050, 2, 48};
  for (uint32_t id = 1; id <= 15; ++id) {
    char name[32];
    std::snprintf(name, sizeof name, "snd/qv%02u.qv1", id);
    if (!WriteBytes(root + name, MakeQv1(RenderTune(id, music), music))) return false;
  }
  const Mp3Params voice{22050, 1, 32};
  const std::vector<std::string> paths = ExpandVoiceTable();
  for (uint32_t n = 0; n < paths.size(); ++n) {
    // "./voice/A001.qv1" -> root + "voice/A001.qv1"
    if (!WriteBytes(root + paths[n].substr(2), MakeQv1(RenderVoiceClip(n, voice), voice)))
      return false;
  }
  return true;
}

}  // namespace sampledata
