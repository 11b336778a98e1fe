// Interim: declarations owned by another area.
#pragma once

void DrawIndicators();
