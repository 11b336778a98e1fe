// Stands in until this area is built.
#include "gfx/resident_sets.h"

// Accepts the picture and calendar calls without drawing; SLIconAll returns 1 and MushaAll 0.
void MNAll(uint16_t, uint16_t, uint16_t, int16_t, uint8_t) {}
void MemoriAll(uint16_t, uint16_t, uint8_t) {}
void MCAll(uint16_t, uint16_t, uint16_t, uint8_t) {}
uint8_t SLIconAll(uint16_t, uint16_t, uint16_t, uint8_t) { return 1; }
uint32_t MushaAll(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) { return 0; }
void LoadBirthCalender() {}
void FreeBirthCalender() {}
void QueueBirthCalenderPut(int16_t, uint16_t, uint16_t, uint8_t) {}
void PutBirhtCalender(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                      uint32_t) {}
// Stays 0 after LoadBirthCalender, which does not set it.
uint8_t g_birthCalenderLoaded = 0;
