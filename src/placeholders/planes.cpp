// Stands in until this area is built.
#include "gfx/planes.h"

void ClearPlanes() {}
void ClearScreenBlack() {}
void ResetPlaneSetPointers() {}
void PointTextPlanes() {}
