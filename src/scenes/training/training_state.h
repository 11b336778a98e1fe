// The training's registers and the routines of its days, open to tests.
#pragma once

#include <cstdint>

struct MUSHA {
  uint32_t step;
  uint16_t daysDone, dayNumber;
  uint16_t birthday;
  uint16_t outcome;  // 1 she goes on, 2 she lost, 3 she went home
  uint16_t wentHome;
  uint16_t region;    // 1..3
  uint16_t dayNight;  // 1 day part, 2 night part
  // Encounter: flag, percentage, enemy number 1..10, its person index.
  uint16_t encounter, percent, enemy, enemyRec;
  // Walk: direction, the last object found (1 signpost, 2 treasure), moving.
  int16_t dx, dy;
  uint16_t found, moving;
  int16_t mouseDx, mouseDy;
  // Home rest: kind 1 went home, 2 fled; recovery a day; days; regained.
  uint16_t restKind, restPerDay, homeDays, regained;
  uint16_t expStart, expEnd;
};
extern MUSHA& g_musha;

// The encounter percentage and enemy list of a region (1..3) and part (1
// day, 2 night); out-of-range arguments are held to the table.
uint16_t MushaEncounterPercent(uint16_t region, uint16_t part);
const uint16_t* MushaEnemyList(uint16_t region, uint16_t part, uint16_t* count);

// Step machines, 0 while running.
uint32_t ShowMushaDepartureRemark();
uint32_t RunMushaDeparture();
uint32_t RunMushaDayAndNight();
uint32_t RunMushaDay();
uint32_t RunMushaNight();
uint32_t ShowMushaNightIntro();
uint32_t RunMushaEncounterStep();
uint32_t RunMushaWalkStep(uint32_t code);
uint32_t ShowSignpost(uint16_t n);
// 1 taken, 2 not taken.
uint32_t OpenTreasure(uint16_t n);
uint32_t ShowMushaDefeat();
uint32_t ShowHomeRestSummary();

void ReadWalkInput();
// 1 when treasure n went into her carried items.
uint32_t TakeTreasure(uint16_t n);
void MushaNightGain();
void RunHomeRestDay();
void StartHomeRest(uint16_t kind);
void ReleaseAdventurePictures();
