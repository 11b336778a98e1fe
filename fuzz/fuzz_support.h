// Fuzz targets run on the headless backend: boxes are recorded, not shown.
#pragma once

void FuzzInstallHeadless();
