#include "picture_table.h"

#include <cstdlib>

namespace sampledata {

namespace {

using K = PicKey;
using C = PicContent;

// Design sizes (640 x 480 layout) are multiplied by 1.25; widths are
// multiples of 4 so that rows carry no fill bytes.
constexpr PictureShape kShapes[] = {
    // Main-screen frame; the scene shows through (21, 50)-(780, 550): the
    // vacation pictures cover x 21 to 780 and the battle's 20 to 779, so no
    // leftover shows at the screen's sides.
    {0, 0, 800, 600, 0, 0, K::Window, C::Pattern, 21, 50, 780, 550},
    // Festival scenes: kind 53 puts 1 at design (56, 204), 2 to 4 at (250, 255).
    {1, 4, 300, 200, 0, 0, K::None, C::Pattern},
    // Calendar base panel at (0, 50), under the calendar's dirty area up to (212, 157).
    {5, 5, 212, 107, 0, 0, K::None, C::Pattern},
    // Date glyphs: 10 x 15 cells, digits, then the slash in cell 10.
    {6, 6, 140, 15, 10, 15, K::Back, C::Digits},
    // Month names: 12 cells of 60, rows 0 to 18.
    {7, 7, 720, 19, 60, 19, K::Back, C::Counted},
    // Weekdays: 7 cells of 50, rows 0 to 19.
    {8, 8, 352, 20, 50, 20, K::Back, C::Counted},
    // Big day digits: 10 cells of 50, drawn 51 high.
    {9, 9, 500, 53, 50, 53, K::Back, C::Digits},
    // Day panel at (90, 91), under the big digits at (88..181, 90..143).
    {10, 10, 100, 56, 0, 0, K::None, C::Pattern},
    // Vacation pictures: 800 x 500, the part x 20..780 is shown.
    {11, 26, 800, 500, 0, 0, K::None, C::Pattern},
    // The pulsing cross-fade of the prologue, full screen.
    {27, 28, 800, 600, 0, 0, K::None, C::Pattern},
    // Event pictures: 208 x 144 design.
    {29, 57, 260, 180, 0, 0, K::None, C::Pattern},
    // Prologue pictures and the second pulsing pair: 552 x 300 at (120, 113).
    {58, 62, 552, 300, 0, 0, K::None, C::Pattern},
    {63, 63, 800, 600, 0, 0, K::None, C::Pattern},
    // Scene backdrops: 640 x 400 design.
    {64, 66, 800, 500, 0, 0, K::None, C::Pattern},
    // Battle field: 368 x 304 design.
    {67, 67, 460, 380, 0, 0, K::None, C::Pattern},
    // Main-screen panels at (535, 378) and (560, 160); the indicators' box
    // ends above y 208, where a battle's stat list ends.
    {68, 68, 240, 50, 0, 0, K::None, C::Pattern},
    {69, 69, 200, 48, 0, 0, K::None, C::Pattern},
    // Status-card icons of kind 15: four cells of 32 x 32 design.
    {70, 70, 160, 40, 40, 40, K::Back, C::Counted},
    // Panel at (535, 428).
    {71, 71, 240, 50, 0, 0, K::None, C::Pattern},
    // Side plate at (560, 438), above the command icons that start 38 rows
    // lower: it is redrawn whole on every hover of the month's command.
    {72, 72, 200, 38, 0, 0, K::None, C::Pattern},
    // Naming-scene pictures: 532 x 327 at (130, 200).
    {73, 74, 532, 327, 0, 0, K::None, C::Pattern},
    // Plate of kind 90.
    {75, 75, 200, 56, 0, 0, K::None, C::Pattern},
    // Ending pictures: three 400 x 225 areas, (0, 0), (0, 225), (400, 225).
    {76, 105, 800, 450, 400, 225, K::None, C::Counted},
    // Icon strips of kinds 26, 27: six cells of 32 x 33 design (x 448 to 640).
    {106, 107, 240, 42, 40, 42, K::Back, C::Counted},
    // Birthday digits: 8 x 12 design cells, 80 x 12 design sheets.
    {108, 110, 100, 15, 10, 15, K::Back, C::Digits},
    // Main-screen mark, 32 x 32 design.
    {111, 111, 40, 40, 0, 0, K::Back, C::Counted},
    // Frame over the landscape window (18, 91)-(518, 511).
    {112, 112, 800, 600, 0, 0, K::Window, C::Pattern, 18, 91, 518, 511},
    // Status-card icons of kind 14: twelve cells of 32 x 32 design.
    {113, 113, 480, 40, 40, 40, K::Back, C::Counted},
    // Window-frame corners: four 20 x 20 pieces.
    {114, 114, 80, 20, 20, 20, K::Back, C::Counted},
    // Item icons: 608 x 64 design, two rows of 19.
    {115, 115, 760, 80, 40, 40, K::Back, C::Counted},
    // Portraits: 384 x 208 design, 4 x 2 cells of 96 x 104.
    {116, 116, 480, 260, 120, 130, K::Back, C::Counted},
    // Portraits: 576 x 104 design, 6 cells.
    {117, 120, 720, 130, 120, 130, K::Back, C::Counted},
    // Battle backdrop: 608 x 400 design.
    {121, 121, 760, 500, 0, 0, K::None, C::Pattern},
    // Contest panels: even 352 x 45 design, odd 160 x 40 design (below).
    {122, 122, 440, 56, 0, 0, K::None, C::Pattern},
    {123, 123, 200, 50, 0, 0, K::Back, C::Pattern},
    {124, 124, 440, 56, 0, 0, K::None, C::Pattern},
    {125, 125, 200, 50, 0, 0, K::Back, C::Pattern},
    {126, 126, 440, 56, 0, 0, K::None, C::Pattern},
    {127, 127, 200, 50, 0, 0, K::Back, C::Pattern},
    {128, 128, 440, 56, 0, 0, K::None, C::Pattern},
    {129, 129, 200, 50, 0, 0, K::Back, C::Pattern},
    // Adventure-screen plate at (22, 67), a tab above the map's tiles.
    {130, 130, 200, 100, 0, 0, K::Back, C::Pattern},
    // Opponents: each fits the 332 x 325 battle mask.
    {131, 163, 332, 325, 0, 0, K::None, C::Figure},
    // Save-screen icons: four of 40 x 40.
    {164, 164, 160, 40, 40, 40, K::Back, C::Counted},
    // Contest faces: 128 x 180 design.
    {165, 189, 160, 225, 0, 0, K::None, C::Pattern},
    // Menu mark: two 30 x 7 states, stacked.
    {190, 190, 32, 14, 32, 7, K::Back, C::Counted},
    // Label strip: four 69 x 30 cells.
    {191, 191, 276, 30, 69, 30, K::None, C::Counted},
    // Wait icon, 28 x 16.
    {192, 192, 28, 16, 0, 0, K::Back, C::Counted},
    // Decorated-frame corners: four 24 x 24 design pieces.
    {193, 193, 120, 30, 30, 30, K::Back, C::Counted},
    // Direction arrows: four 27 x 27 cells.
    {194, 194, 108, 27, 27, 27, K::Back, C::Counted},
    // Gauge and list pieces.
    {195, 195, 140, 20, 0, 0, K::Back, C::Pattern},
    {196, 197, 92, 20, 0, 0, K::Back, C::Pattern},
    // The contest card's trough: its bar runs the whole width.
    {198, 198, 80, 18, 80, 18, K::None, C::Pattern},
    // Map tiles: 40 x 40, tile n at column (n - 1) / 6, row (n - 1) mod 6.
    {199, 200, 440, 280, 40, 40, K::None, C::Counted},
    // Side cells: four columns of 40, bands of 27 and 28 rows.
    {201, 202, 160, 110, 40, 0, K::Back, C::SideCells},
    // Landscapes of the main screen's window.
    {203, 208, 500, 420, 0, 0, K::None, C::Pattern},
    // The daughter, 600 x 500; her outline masks are mk1s_0d.maa.
    {209, 304, 600, 500, 0, 0, K::None, C::Figure},
    // Instructors, like the opponents.
    {305, 307, 332, 325, 0, 0, K::None, C::Figure},
    // Number glyphs: 10 x 15 cells, the sign in cell 11, the point in cell 12.
    {308, 309, 140, 15, 10, 15, K::Back, C::Digits},
};

}  // namespace

const PictureShape* ShapeTable(int& count) {
  count = static_cast<int>(sizeof kShapes / sizeof kShapes[0]);
  return kShapes;
}

const PictureShape& ShapeOf(int n) {
  for (const PictureShape& s : kShapes) {
    if (n >= s.first && n <= s.last) return s;
  }
  std::abort();  // the table covers 0 to 309; its test keeps it so
}

}  // namespace sampledata
