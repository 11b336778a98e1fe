// Cel data into the four planes: plain, OR and AND puts, plane skipping and
// the 8-step dissolve; beside them the solid page paint shows, the dissolve's
// pumped tick wait and the story-line mute flag.
#pragma once

#include <cstddef>
#include <cstdint>

extern uint16_t& g_celDrawMode;     // bit 0: unpacked data runs column by column
extern uint8_t& g_planeSkipMask;    // bit p: plane p is not written by plain puts
extern uint8_t& g_orPlaneSelect;    // bit p: plane p takes part in the OR puts
extern uint8_t& g_andPlaneSelect;   // bit p: plane p takes part in the AND put
extern uint16_t& g_dissolveMask;
extern uint16_t& g_dissolveStepDelay;  // timer ticks between dissolve steps
extern uint8_t& g_showSolidPage;    // 1: paint shows the backup page

void SetCelDrawMode(uint16_t mode);
void SetPlaneStride(uint16_t n);

// The kind-2 puts and the AND put unpack g_celData into the scratch buffer
// and draw it at g_celRect into g_drawPlanes.
void PutPackedCel();
void OrPackedCel();
void OrPackedCelAll();
void AndPackedCel();
const uint8_t* CopyColumnsToPlane(uint8_t* plane, const uint8_t* source);
// The masked put over four plane blocks (size bytes of data).
void DissolveCel(const uint8_t* data, size_t size);
// One step of it with the given mask byte (one zero bit).
void DissolveCelStep(const uint8_t* data, uint8_t mask);
// Pumps events until the main wait runs out, then starts the next step's
// wait; gives up once a quit is under way.
void WaitDissolveStep();

void ShowSolidPage(uint8_t n);
void SetStoryLineMute(uint8_t flag);
uint8_t IsStoryLineMuted();
