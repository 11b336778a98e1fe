// Placeholder until the title is built: the title waits.
#include "scenes/title.h"

uint32_t g_titleStep = 0;
uint32_t g_newGameStep = 0;

uint32_t RunTitle() { return 0; }
uint32_t ChooseMusicSource() { return 1; }
uint32_t RunNewGame() { return 1; }
uint32_t BloodTypeStep() { return 2; }
uint32_t BirthdayStep() { return 3; }
