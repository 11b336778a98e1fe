// The face window over standard window 3, the portrait windows in save
// slot 14, and the contest's name plates.
#include "ui/portraits.h"

#include "base/run_home.h"
#include "gfx/wrappers.h"
#include "sim/data_area.h"
#include "text/boxed_fields.h"
#include "text/text_helpers.h"
#include "ui/messages.h"
#include "ui/param_list.h"
#include "ui/windows.h"

namespace {

// The portrait windows share this one save slot, so two of them are not meant to be open at the
// same time.
constexpr uint16_t kPortraitSlot = 14;
constexpr uint16_t kSequenceMarks = 100;
constexpr uint16_t kFestivalPortrait = 6;
constexpr size_t kPlateNameBytes = 14;

// Count-prefixed portrait numbers of the townspeople 1..7, by expression.
constexpr uint8_t kNpc1[] = {6, 1, 2, 3, 4, 5, 6};
// Portrait 7 is listed twice, so expressions 1 and 4 of this list draw the same picture.
constexpr uint8_t kNpc2[] = {4, 7, 8, 9, 7};
constexpr uint8_t kNpc3[] = {1, 10};
constexpr uint8_t kNpc4[] = {1, 11};
constexpr uint8_t kNpc5[] = {12, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23};
constexpr uint8_t kNpc6[] = {4, 24, 25, 26, 27};
constexpr uint8_t kNpc7[] = {4, 28, 29, 30, 31};
constexpr const uint8_t* kNpcPortraits[7] = {kNpc1, kNpc2, kNpc3, kNpc4, kNpc5, kNpc6, kNpc7};

// Entrant 0..18 to its person record.
constexpr uint8_t kEntrantPersons[kMaxEntrant + 1] = {18, 0,  34, 35, 36, 37, 38, 39, 40, 41,
                                                      42, 43, 44, 45, 46, 47, 48, 49, 50};

// PrepareNamePlate fills this and DrawNamePlate reads it, so the plate keeps its place even if
// g_sceneOrigin moves on between the two calls.
struct Plate {
  uint16_t entrant = 0;
  uint16_t column = 0, row = 0;          // the face
  uint16_t nameColumn = 0, nameRow = 0;  // the name under it
  uint16_t mode = 0;
};

struct Run {
  uint16_t faceWindowMark = 0;
  Plate plate;
};
RunHome<Run> g_run{RunLayer::kUi};

void SetWinRect(int16_t x, int16_t y, int16_t w, int16_t h) { g_winRect = {x, y, w, h}; }

// Window 3 and its frame.
void OpenFaceFrame() {
  OpenStandardWindow(kWinFace);
  SetWinRect(2, 224, 28, 159);
  FrameKind38();
}

// The face window with the picture the mark names.
void OpenFace(uint16_t mark) {
  OpenFaceFrame();
  // The comparison is strict: mark 100 still draws sequence picture 100, and mark 101 draws event
  // picture 1.
  if (mark > kSequenceMarks) {
    DrawEventPicture(3, 231, static_cast<uint16_t>(mark - kSequenceMarks));
  } else {
    DrawEventSequence(3, 231, mark);
  }
}

void CloseFace() {
  CloseStandardWindow(kWinFace);
}

// The framed window of a portrait and its frame.
void OpenPortrait(int16_t x, int16_t y, int16_t h) {
  SetWinRect(x, y, 16, h);
  OpenFramedWindow(kPortraitSlot);
  // The inner frame leaves one column at each side and eight rows above and below: with y 228 and
  // h 136 it starts at row 236 and is 120 high.
  SetWinRect(static_cast<int16_t>(x + 1), static_cast<int16_t>(y + 8), 14,
             static_cast<int16_t>(h - 16));
  DrawPortraitFrame();
}

}  // namespace

uint16_t& g_faceWindowMark = g_run.faceWindowMark;

void OpenFaceWindow(uint16_t n) {
  g_faceWindowMark = static_cast<uint16_t>(n + kSequenceMarks);
  OpenFace(g_faceWindowMark);
}

// Leaves g_faceWindowMark alone, so CloseFaceIfOpen and ReopenFaceWindow go by the earlier mark,
// not by this picture.
void OpenFaceWindowUntracked(uint16_t n) { OpenFace(static_cast<uint16_t>(n + kSequenceMarks)); }

// Takes a ready mark, so n = 5 here is sequence picture 5, while OpenFaceWindow(5) stores 105 for
// event picture 5.
void ShowFaceWindow(uint16_t n) {
  g_faceWindowMark = n;
  OpenFace(n);
}

void CloseFaceWindow() {
  CloseFace();
  g_faceWindowMark = 0;
}

void HideFaceWindow() { CloseFaceWindow(); }

void CloseFaceIfOpen() {
  // The mark survives this close, unlike in CloseFaceWindow, so ReopenFaceWindow can bring the
  // same picture back.
  if (g_faceWindowMark) CloseFace();
}

void ReopenFaceWindow() {
  if (g_faceWindowMark) OpenFace(g_faceWindowMark);
}

void OpenRumourWindow() {
  OpenFaceFrame();
  DrawEventPictureTwo(3, 231);
}
void CloseRumourWindow() { CloseFace(); }

void OpenCastlePortrait(uint16_t n) {
  OpenPortrait(32, 228, 136);
  DrawPortraitKind35(34, 243, n);
}

void NpcPortraitWindow(uint16_t person, uint16_t expression) {
  if (person < 1) person = 1;
  if (person > 7) person = 7;
  const uint8_t* list = kNpcPortraits[person - 1];
  // Entry 0 of a list is its length, so expressions run from 1 to list[0]; person 5 with
  // expression 20 is cut to 12 and draws portrait 23.
  if (expression == 0) expression = 1;
  if (expression > list[0]) expression = list[0];
  OpenPortrait(32, 228, 136);
  DrawPortraitKind35(34, 243, list[expression]);
}

// Puts up the window and frame without a face; DrawInstructorFace draws that at a fixed place
// inside them.
void OpenInstructorPortrait() { OpenPortrait(35, 152, 138); }

void DrawInstructorFace(uint16_t n) { DrawPortraitKind33(37, 168, n); }

void DrawFestivalPortrait() {
  DrawPortraitKind35(g_sceneOrigin.column, g_sceneOrigin.row, kFestivalPortrait);
}

void PrepareNamePlate(uint16_t entrant, uint16_t mode) {
  if (entrant > kMaxEntrant) entrant = kMaxEntrant;
  g_run.plate.entrant = entrant;
  g_run.plate.mode = mode;
  // Entrant 1 selects record 0 and entrant 18 record 50; the clamp above keeps the table index in
  // range.
  SelectOpponent(PersonIndex(kEntrantPersons[entrant]));
  SetFaceIndex(entrant);
  g_run.plate.column = g_sceneOrigin.column;
  g_run.plate.row = g_sceneOrigin.row;
  g_run.plate.nameColumn = g_sceneOrigin.column;
  g_run.plate.nameRow = static_cast<uint16_t>(g_sceneOrigin.row + 180);
}

// The name comes from g_opponent at drawing time, not from the stored entrant, so the opponent
// must not change after PrepareNamePlate.
void DrawNamePlate() {
  DrawFacePicture(g_run.plate.column, g_run.plate.row);
  if (g_run.plate.mode == 0) return;
  // The name is the opponent's, whoever the messages are naming.
  const uint16_t speaking = g_msgPerson;
  // CopyPersonFullName is given no person, so g_msgPerson is switched for this one call and put
  // back before the text is drawn.
  g_msgPerson = g_opponent;
  char name[kPlateNameBytes + 1];
  CopyPersonFullName(name, sizeof name);
  g_msgPerson = speaking;
  PutPlateText(g_run.plate.nameColumn, g_run.plate.nameRow, name);
}

void ShowNamePlate(uint16_t entrant, uint16_t mode) {
  PrepareNamePlate(entrant, mode);
  DrawNamePlate();
}
