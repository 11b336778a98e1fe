// The named picture wrappers scene and interface code draws with: each
// stores a position or index, draws one picture kind and puts cel parts of a
// fixed bank at g_celPos into the four planes.
#pragma once

#include <cstdint>

struct CelPos {
  uint16_t x;  // bytes of a plane row (8-pixel columns)
  uint16_t y;  // plane rows
};
extern CelPos& g_celPos;
extern uint16_t& g_sidePanelSlot;  // 0..8, an x offset of g_celPos
extern uint16_t& g_festivalPicIndex;
extern uint16_t& g_facePicIndex;
extern uint16_t& g_endingPicIndex;
extern uint16_t& g_layeredSceneVariant;

// Put helpers on the current cel bank.
void PutCelPart(int32_t n);
void PutCelPartOffset(int32_t n);
void PutMaskedCelPart(int32_t n);
void PutCelOffsetFrom(int32_t n, int16_t x, int16_t y);
void LoadCelPalette(int32_t n);
void PutOpeningCels();

// Backdrops, bars and battle pictures.
void DrawMainBackdrop();
void DrawBattleBackdrop();
void DrawTournamentBackdrop();
void PutScreenBars();
void SetBottomBarRect();
void DrawBattleKind61();
void DrawBattleFieldCels();
void DrawBattleKind60Cels();
void DrawBattleKind91();
void DrawBattleKind65(uint16_t x, uint16_t y, uint16_t n);

// Main-screen panels, calendar and indicators.
void DrawMainPanelKind24(uint16_t x, uint16_t y);
void DrawMainPanelKind26(uint16_t x, uint16_t y, uint16_t n);
void DrawMainPanelKind27(uint16_t x, uint16_t y, uint16_t n);
void DrawMainPanelKind12(uint16_t x, uint16_t y);
void DrawMainPanelKind3(uint16_t x, uint16_t y, uint16_t n);
void DrawMainLandscape(uint16_t x, uint16_t y);
void DrawCalendarBase(uint16_t x, uint16_t y);
void DrawCalendarKind25(uint16_t n);
void PutWeekdayCel(uint16_t x, uint16_t y, uint16_t d);
void PutCelNumber(uint16_t x, uint16_t y, uint16_t value);
void DrawHudKind90(uint16_t x, uint16_t y);
void DrawHudKind13(uint16_t x, uint16_t y);
void SetSidePanelSlot(uint16_t x, uint16_t y, uint16_t n);
void DrawSidePanelGirl(uint16_t x, uint16_t y, uint16_t stage, uint16_t dress);
void RedrawSidePanelGirl(uint16_t x, uint16_t y, uint16_t stage, uint16_t expression);

// Windows, frames and menus.
void PutWindowCels();
void PutFrameCel0(uint16_t x, uint16_t y);
void PutFrameCel2(uint16_t x, uint16_t y);
void PutFrameCel4(uint16_t x, uint16_t y);
void PutFrameCel6(uint16_t x, uint16_t y);
void DrawFrameKind28(uint16_t x, uint16_t y);
void DrawFrameKind29(uint16_t x, uint16_t y);
void DrawFrameKind30(uint16_t x, uint16_t y);
void DrawFrameKind31(uint16_t x, uint16_t y);
void DrawMenuMarkOff(uint16_t x, uint16_t y);
void DrawMenuMarkOn(uint16_t x, uint16_t y);

// Lists, cards and icons.
void DrawStatListKind39(uint16_t x, uint16_t y);
void DrawParamListKind44(uint16_t x, uint16_t y);
void DrawParamListKind45(uint16_t x, uint16_t y);
void DrawItemIcon(uint16_t x, uint16_t y, uint16_t n);
void DrawStatusCardKind14(uint16_t x, uint16_t y, uint16_t n);
void DrawStatusCardKind15(uint16_t x, uint16_t y, uint16_t n);

// Portraits, faces and event pictures.
void DrawPortraitKind33(uint16_t x, uint16_t y, uint16_t n);
void DrawPortraitKind35(uint16_t x, uint16_t y, uint16_t n);
void DrawFacePicture(uint16_t x, uint16_t y);
void DrawTournamentOpponent(uint16_t x, uint16_t y, uint16_t n);
void DrawInstructorPicture(uint16_t x, uint16_t y, uint16_t n);
void DrawAdventureEnemy(uint16_t x, uint16_t y, uint16_t n);
void DrawEventPictureTwo(uint16_t x, uint16_t y);
void DrawEventPicture(uint16_t x, uint16_t y, uint16_t n);
void DrawEventSequence(uint16_t x, uint16_t y, uint16_t n);

// Festival, contest, ending and story.
void DrawFestivalScene(uint16_t x, uint16_t y, uint16_t part);
void DrawContestPanelA(uint16_t x, uint16_t y, uint16_t n);
void DrawContestPanelB(uint16_t x, uint16_t y, uint16_t n);
void DrawEndingPicture(uint16_t x, uint16_t y, uint16_t mode);
// "OCHITEXT.TXT" into cel bank 1's region at offset 31000; 0 on success.
uint32_t LoadOchiTextFile();
void PutStoryCelMasked();
void PutStoryCel();
void PutStoryClosingCels();
void DrawLayeredSceneA();
void DrawLayeredSceneB();
void DrawLayeredSceneC();

// Index setters.
void SetFestivalPicIndex(uint16_t n);
void SetEndingPicIndex(uint16_t n);
void SetFaceIndex(uint16_t n);
void SelectStagePartFiles(uint16_t stage);
void SetItemPageLayoutMode(uint8_t mode);

// The ending text's place in cel bank 1.
constexpr uint32_t kOchiTextOffset = 31000;
constexpr uint32_t kOchiTextSize = 33000;
