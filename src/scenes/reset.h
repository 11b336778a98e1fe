#pragma once

// Every scene's step machine back at its start, the title's and the game
// cycle's too: for a run that starts afresh.
void ResetScenesState();

// The step machines of the scenes a game runs (not the title's, the new
// game's or the cycle's, which are running when a new game begins).
void ResetGameScenes();
