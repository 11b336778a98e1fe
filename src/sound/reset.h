#pragma once

// The sound switches and the music fade back at their start value. The
// installed audio device and the loaded sounds stay.
void ResetSoundState();
