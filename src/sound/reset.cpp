#include "sound/reset.h"

#include "base/run_home.h"
#include "sound/sound.h"

void ResetSoundState() {
  ResetRunHomes(RunLayer::kSound);
  g_voiceOn = g_voiceLatch = 0;
  g_musicOn = 0;
  g_musicSource = 2;
  g_curMusic = g_homeMusic = 0;
  g_musicFadeOn = 0;
  g_musicFadeMode = 0;
  g_streamFadeVolume = g_midiFadeVolume = 0;
  g_musicFadeTimer = 0;
  g_yushoChr = g_butohChr = 0;  // the tournament's voices
}
