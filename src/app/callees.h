// What the shell and the frame dispatcher call in areas that are not built
// yet, or whose own headers do not exist yet. Each function is defined once:
// by its area, or by a placeholder in not_built_<area>.cpp until then.
#pragma once

#include <cstdint>

// Sound.
bool InitSound();
void UpdateMusicFade();
void SetVoiceOn(uint8_t on);
void FadeOutMusic();
void StopMusic(uint32_t source);
void ShutdownSound();  // stops the worker and closes the device before exit

// Simulation.
void RandomReset();
uint32_t LoadNewGameData();
uint32_t RunTitle();
uint32_t RunPrologue();
uint32_t RunGameCycle();

// Interface.
void ResetMenuPosition();
uint32_t SelectMenu(const char* items);
extern uint16_t g_menuResult;
uint32_t RunEndingText(uint32_t argument);
uint32_t BuildMainScreen();

// Graphics. Screen effects return nonzero while they run, 0 when done.
void LoadPicKind(uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint32_t kind);
void ClearPlanes();
void ClearScreenBlack();
void ResetPlaneSetPointers();
void PointTextPlanes();
// The three working picture holders of the blits and cross-fades.
void FreeWorkPictures();
// The item-page layout mode (0 items, 1 lesson fees, 2 jobs), read by the
// item-page text puts.
extern uint8_t g_itemPageLayoutMode;
void SetItemPageLayoutMode(uint8_t mode);
// Set by the planar model's solid-page routine: paint shows the backup page.
extern uint8_t g_showSolidPage;
