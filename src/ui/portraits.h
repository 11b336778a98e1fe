// Portraits and speech frames: the face window with its event pictures,
// the portrait windows of officials, townspeople and instructors, the
// contest name plates and the speakers' framed talk.
#pragma once

#include <cstdint>

// What the face window shows: 0 nothing, 1..100 event sequence picture n,
// above 100 event picture n - 100.
extern uint16_t& g_faceWindowMark;
// Set by a scene to make Talk wait for a click after its text.
extern uint16_t& g_talkClickHold;

constexpr uint16_t kSpeakerCount = 10;
constexpr uint16_t kMaxEntrant = 18;

// A speaker's text area and frame, in columns and rows.
struct SPEAKERFRAME {
  uint16_t left, top, right, bottom, width, height, saved;
};
extern const SPEAKERFRAME g_speakerFrames[kSpeakerCount];
// The speech window's lines and line length for a speaker. A speaker past
// the table stands for the last one.
uint16_t SpeakerLineCount(uint16_t speaker);
uint16_t SpeakerLineBytes(uint16_t speaker);

void OpenFaceWindow(uint16_t n);
void OpenFaceWindowUntracked(uint16_t n);
void ShowFaceWindow(uint16_t n);
void CloseFaceWindow();
void HideFaceWindow();
void CloseFaceIfOpen();
void ReopenFaceWindow();
void OpenRumourWindow();
void CloseRumourWindow();

void OpenCastlePortrait(uint16_t n);
void NpcPortraitWindow(uint16_t person, uint16_t expression);
void OpenInstructorPortrait();
void DrawInstructorFace(uint16_t n);
void DrawFestivalPortrait();

// Entrant 0..18 of the contest; mode 0 shows no name.
void PrepareNamePlate(uint16_t entrant, uint16_t mode);
void DrawNamePlate();
void ShowNamePlate(uint16_t entrant, uint16_t mode);

void OpenSpeakerFrame(uint16_t speaker);
void CloseSpeakerFrame(uint16_t speaker);
// Step machine; 1 when the text has been said. The text stays the
// caller's until then.
uint32_t Talk(uint16_t speaker, const char* text);
