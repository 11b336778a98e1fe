// The adventure map's registers, open to tests.
#pragma once

#include <cstdint>

// Facings of the figure.
enum : uint16_t { kFaceUp = 1, kFaceDown = 2, kFaceLeft = 3, kFaceRight = 4 };

struct ADVMAP {
  // The current grid: its number (1 or 2), working cells and size, and the
  // highest view column and row.
  uint16_t grid;
  uint8_t* cells;
  uint16_t width, height;
  int16_t maxX, maxY;
  int16_t x, y;              // view position, the window's top-left cell
  int16_t dx, dy;            // walk direction
  int16_t testX, testY;      // where the last object test was made
  uint16_t testFacing;       // and facing which way (0 none yet)
  uint16_t objColumn, objRow;  // window offset of the last object found
  uint16_t lastCode;
  uint16_t facing, frame, drawnFrame;
  int16_t figureDx, figureDy;  // the direction the figure last took
  uint16_t walkFrame;        // 0 or 1: which frame of a walk step comes next
};
extern ADVMAP& g_advMap;

// Makes grid 1 or 2 current (the view position stays as it is).
void SelectAdvGrid(uint16_t grid);
void InitAdvMap();
void RedrawAdvMapView();
void RedrawAdvMapFull();
// (kind << 16) | number of the signpost or chest she faces, or 0.
uint32_t FindFacingObject();
void StepAdvMap();
uint16_t GetCellCode();
