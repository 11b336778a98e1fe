#include "sim/figure.h"

uint16_t g_figureStage = 1;
uint16_t g_figureOutfit = 0;
uint16_t g_figureExpression = 1;
