// Placeholder until the portraits and speech frames are built; the speaker
// table is final.
#include "ui/portraits.h"

// Tracks the face window by a number, without drawing it, and supplies the speaker frame table
// with its line limits. The mark tells the calls apart: OpenFaceWindow(3) leaves 103,
// ShowFaceWindow(3) leaves 3, and closing or hiding leaves 0.
uint16_t g_faceWindowMark = 0;
uint16_t g_talkClickHold = 0;

const SPEAKERFRAME g_speakerFrames[kSpeakerCount] = {
    {18, 164, 64, 224, 50, 80, 1}, {18, 176, 64, 216, 50, 60, 1},
    {24, 216, 50, 276, 32, 60, 1}, {3, 15, 41, 203, 38, 187, 0},
    {43, 15, 81, 203, 38, 187, 0}, {3, 215, 41, 403, 38, 187, 1},
    {43, 215, 81, 403, 38, 187, 0}, {24, 120, 58, 226, 38, 120, 0},
    {18, 50, 66, 110, 48, 60, 0},  {17, 190, 63, 310, 50, 140, 0},
};

// Numbers without a case of their own, including ones past the table, get 3.
uint16_t SpeakerLineCount(uint16_t speaker) {
  switch (speaker) {
    case 1: return 2;
    case 7: return 5;
    case 9: return 6;
    default: return 3;
  }
}
// Speaker 7 pairs the smaller value 20 with 5 from SpeakerLineCount; speaker 9 pairs 44 with 6.
uint16_t SpeakerLineBytes(uint16_t speaker) { return speaker == 7 ? 20 : 44; }

void OpenFaceWindow(uint16_t n) { g_faceWindowMark = static_cast<uint16_t>(n + 100); }
// Leaves g_faceWindowMark as it was, unlike OpenFaceWindow.
void OpenFaceWindowUntracked(uint16_t) {}
void ShowFaceWindow(uint16_t n) { g_faceWindowMark = n; }
void CloseFaceWindow() { g_faceWindowMark = 0; }
void HideFaceWindow() { g_faceWindowMark = 0; }
void CloseFaceIfOpen() {}
void ReopenFaceWindow() {}
void OpenRumourWindow() {}
void CloseRumourWindow() {}
void OpenCastlePortrait(uint16_t) {}
void NpcPortraitWindow(uint16_t, uint16_t) {}
void OpenInstructorPortrait() {}
void DrawInstructorFace(uint16_t) {}
void DrawFestivalPortrait() {}
void PrepareNamePlate(uint16_t, uint16_t) {}
void DrawNamePlate() {}
void ShowNamePlate(uint16_t, uint16_t) {}
void OpenSpeakerFrame(uint16_t) {}
void CloseSpeakerFrame(uint16_t) {}
uint32_t Talk(uint16_t, const char*) { return 1; }
