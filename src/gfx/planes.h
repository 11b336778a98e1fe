// The four-plane image: plane sets, clearing, the text planes.
#pragma once

#include <cstdint>

void ClearPlanes();
void ClearScreenBlack();
void ResetPlaneSetPointers();
void PointTextPlanes();
