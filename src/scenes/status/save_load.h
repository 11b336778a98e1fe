// Saving and loading: 40 slots "LOMByx.QZT" in the Save folder, each the
// data area's whole image, chosen on the slot screen.
#pragma once

#include <cstdint>

constexpr uint16_t kSaveRows = 4;
constexpr uint16_t kSaveColumns = 10;
constexpr uint16_t kSaveSlots = kSaveRows * kSaveColumns;

// 1 after a successful load, until the next save/load entry or the return
// to the title.
extern uint16_t& g_gameLoaded;
// 1 when the status menu asked for a load, else a save (its save entry
// sets 2).
extern uint16_t& g_saveLoadMode;
// 1 for each slot whose file exists, row by row.
extern uint16_t (&g_saveSlots)[kSaveSlots];

// Step machine: mode 0 saves, any other loads. When done: 1 after success
// or a cancel; 2 after a failed save (reported in a box naming the file);
// after a refused load 1 (no tag, or the image does not hold together) or
// 2 (unreadable, or not an image's size), with the game left as it was.
uint32_t RunSaveLoad(uint32_t mode);
// 2 when a game was loaded, else 1.
uint32_t RunTitleLoad();
uint32_t RunMenuSaveLoad();
uint32_t RunSaveLoadWindow();
// 1 when a slot was chosen, 2 when cancelled.
uint32_t ChooseLoadSlot();
uint32_t ChooseSaveSlot();
// name: the slot's file name; results as SaveDataArea / LoadSaveAndParse.
uint32_t SaveToSlot(const char* name);
uint32_t LoadFromSlot(const char* name);
void MakeSaveFileName();
// Whether the current slot's file is in the Save folder; creates the
// folder when it is missing.
bool SaveFileExists();
void ScanSaveSlots();
// The frame around the slot screen, in the planes.
void DrawSaveSlotBox();
// The name of the chosen slot's file ("LOMByx.QZT").
const char* CurrentSaveFileName();
// Chooses the slot (column 0..9, row 0..3) as a click on it would.
void SetSaveSlot(uint16_t column, uint16_t row);
