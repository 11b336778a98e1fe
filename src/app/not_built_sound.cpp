// Placeholders for sound functions not built yet.
#include "app/callees.h"

bool InitSound() { return true; }
void UpdateMusicFade() {}
void SetVoiceOn(uint8_t) {}
void FadeOutMusic() {}
void StopMusic(uint32_t) {}
void ShutdownSound() {}
