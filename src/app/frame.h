// The frame dispatcher: one step of the top-level flow per idle pass.
#pragma once

#include <cstdint>

class CMainFrame;

extern uint32_t& g_frameState;
extern CMainFrame*& g_mainHwnd;
extern uint8_t& g_endingSingle;

void RunFrame(CMainFrame* frame);
void InitGame();
// The text groups drawn at paint time that the first frame allocates.
void AllocFrameTextGroups();

// The ending viewer's menus; the ending names are those of our ending texts.
const char* EndingStartMenu();
const char* EndingTierMenu();
const char* EndingMenu(uint16_t tier);

// The step machines and effects the states call, replaceable by tests.
struct FrameCallees {
  uint32_t (*runTitle)();
  uint32_t (*runPrologue)();
  uint32_t (*buildMainScreen)();
  uint32_t (*runGameCycle)();
  uint32_t (*selectMenu)(const char* items);
  uint32_t (*runEndingText)(uint32_t argument);
  uint8_t (*fadeOutScreen)(uint8_t mode);
  uint8_t (*fadeInScreen)(uint8_t mode);
  uint8_t (*girlClothAll)(uint32_t, int16_t, uint8_t);
  uint8_t (*mushaAll)(uint16_t, uint16_t, uint16_t, int16_t, uint8_t);
  uint8_t (*endPicAll)(uint32_t, int32_t, int32_t, int32_t, int32_t, uint8_t);
  uint8_t (*dimPictureBox)();
  void (*loadPicKind)(uint16_t, uint16_t, uint16_t, uint16_t, uint32_t);
};
extern FrameCallees g_frameCallees;
FrameCallees DefaultFrameCallees();
