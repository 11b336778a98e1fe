#pragma once

// Drawing run state back at its start; the pictures a run still holds are
// freed first.
void ResetGfxState();
