// The event pump shared by the main loop and the pumped waits.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/host.h"

// Set once the game has decided to end (a confirmed close, a fatal error).
extern std::atomic<uint8_t>& g_quitting;

// The frame's handler of one event (set by the shell).
using EventHandler = void (*)(const plat::Event&);
void SetEventHandler(EventHandler h);
// Ends the game without asking, once SIGINT or SIGTERM has arrived (set by
// the shell).
using SignalQuitHandler = void (*)();
void SetSignalQuitHandler(SignalQuitHandler h);

// Takes and dispatches every waiting event. False once Quit has arrived
// (then g_quitReceived stays set and the main loop ends).
bool PumpEvents(bool mayWait = false);
extern bool& g_quitReceived;
// True when a pumped wait must give up: a confirmed close or a quit.
bool QuitPending();

// A frame that moved on: a wait it polled has ended, or a step machine went
// to its next state. The main loop then runs the next frame at once instead
// of sleeping until the next tick, so a step that sets the next wait comes
// within the tick the last one ended in. A page that only marks itself
// dirty has not moved.
void NoteFrameMoved();
// Whether a frame moved since the last call; clears the mark.
bool TakeFrameMoved();
