// The frame timer, the wait counters, the time gate and the effect slots.
#pragma once

#include <atomic>
#include <cstdint>

#include "base/rect.h"

extern std::atomic<uint32_t>& g_timerId;
extern std::atomic<uint32_t>& g_waitTicks;
extern std::atomic<uint32_t>& g_wait2Ticks;
extern std::atomic<uint32_t>& g_lineWaitTicks;
extern std::atomic<uint32_t>& g_talkWaitTicks;
extern std::atomic<int32_t>& g_lineWaitStep;
extern std::atomic<uint32_t>& g_tickCount;
extern std::atomic<uint32_t>& g_morphTick;
extern std::atomic<uint8_t>& g_timerBusy;
extern uint8_t (&g_effectSlots)[9];

void StartFrameTimer();
void RestartTimer20();
void StopFrameTimer();
void OnTimerTick();

// What the timer asks of the layers above it. The palette model installs a
// tick sink (called on the timer thread: the palette on every tick, a morph
// step while the morph tick is on); by default there is nothing to apply.
class PaletteTickSink {
 public:
  virtual ~PaletteTickSink() = default;
  virtual void ApplyPalette() = 0;
  virtual void MorphStep() = 0;
};
// The voice clip's end, read by the line wait; the sound layer installs it,
// and without it every clip has ended.
class VoiceClipSink {
 public:
  virtual ~VoiceClipSink() = default;
  virtual bool VoiceFinished() = 0;
};
// nullptr restores the default.
void SetPaletteTickSink(PaletteTickSink* sink);
void SetVoiceClipSink(VoiceClipSink* sink);

void SetWaitTicks(uint32_t n);
bool IsWaitOver();
void ClearWaitTicks();
// Pumps events while the main wait runs; gives up once a quit is under way.
void PumpUntilWaitOver();
void SetWait2Ticks(uint32_t n);
bool IsWait2Over();
void SetLineWaitTicks(uint32_t n);
bool IsLineWaitOver();
uint32_t SetTalkWaitTicks(uint32_t n);
bool IsTalkWaitOver();
uint32_t GetTimerTicks();
void SetMorphTick(uint32_t on);

uint32_t TimeGate(uint32_t* last, uint32_t period);
// The earliest clock time (ms) at which a gate that did not pass since the
// last call will pass; false when none is waiting. Clears the record: the
// idle wait of the pump sleeps until then at the latest.
bool TakeWaitDeadline(uint32_t* ms);
void SetEffectSlot(uint8_t value, uint32_t slot);
uint8_t GetEffectSlot(uint32_t slot);

RECT* SetRectOrFull(RECT* out, int32_t left, int32_t top, int32_t right, int32_t bottom);
RECT* TempRect(int32_t left, int32_t top, int32_t right, int32_t bottom);
