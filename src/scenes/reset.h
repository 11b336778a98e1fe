#pragma once

// Every scene's step machine back at its start, as when a game begins.
void ResetScenesState();
