#pragma once

// Drawing run state back at its start; the pictures and buffers a run still
// holds go with their homes.
void ResetGfxState();
