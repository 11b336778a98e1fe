// Brightness fades, whole-screen fades and the battle's flashes. Step
// machines called once per frame; the screen effects (FadeInScreen,
// FadeOutScreen) return nonzero while they run.
#pragma once

#include <cstdint>

extern uint16_t& g_fadeValue;  // brightness in percent, the tone's value word
extern uint16_t& g_fadeDelay;  // main-wait ticks a pass of the brightness fades

void ScaleScreenToPercent(uint16_t percent);
void RestoreScreenAtPercent(uint16_t percent);
void PrepareFadeIn();
void PrepareFadeOut();
uint32_t StepFadeIn();
uint32_t StepFadeOut();
uint32_t StepFlashWhite();
uint32_t StepFlashColour();
uint8_t FadeInScreen(uint8_t mode);
uint8_t FadeOutScreen(uint8_t mode);
void RebuildPaletteEntries();
