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
uint32_t RunEndingText(uint32_t argument);
uint32_t BuildMainScreen();

// Graphics. Screen effects return nonzero while they run, 0 when done.
uint8_t FadeOutScreen(uint8_t mode);
uint8_t FadeInScreen(uint8_t mode);
uint32_t GirlClothAll(uint32_t picture, uint32_t mode, uint32_t mask);
uint32_t MushaAll(uint32_t a, uint32_t b, uint32_t c, uint32_t mode, uint32_t e);
uint8_t EndPicAll(uint32_t picture, int32_t left, int32_t top, int32_t right,
                  int32_t bottom, uint8_t mode);
uint32_t BoxDimStep();
void LoadPicKind(uint16_t a, uint16_t b, uint16_t c, uint16_t d, uint32_t kind);
void ClearPlanes();
void ClearScreenBlack();
void ApplyBasePalette();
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
