// Placeholders until these routines are built.
#include "gfx/not_built.h"

bool IventSeaMix(uint16_t, uint16_t, uint32_t) { return true; }
bool LandScapeMix(uint16_t, uint16_t, uint16_t, uint8_t) { return true; }
uint8_t ColChgOp5(int16_t) { return 0; }
void ColChgOp2(int16_t) {}
void ColChgNf(uint8_t) {}
void ColChgNf2(uint8_t) {}

void MNAll(uint16_t, uint16_t, uint16_t, int16_t, uint8_t) {}
void MemoriAll(uint16_t, uint16_t, uint8_t) {}
void MCAll(uint16_t, uint16_t, uint16_t, uint8_t) {}
uint8_t SLIconAll(uint16_t, uint16_t, uint16_t, uint8_t) { return 1; }
void LoadBirthCalender() {}
void FreeBirthCalender() {}
void QueueBirthCalenderPut(int16_t, uint16_t, uint16_t, uint8_t) {}
void PutBirhtCalender(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                      uint32_t) {}
uint8_t g_birthCalenderLoaded = 0;

void GirlPicSelect(uint16_t) {}
uint8_t GirlBackBuf(uint8_t) { return 1; }
uint8_t FontTileMixWhite(uint8_t) { return 0; }
uint16_t g_girlseason = 1;
uint16_t g_girlcondi = 1;
