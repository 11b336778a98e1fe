/*
 * Holds the three figure words in one struct and binds the global references other code uses to
 * its fields.
 */
#include "sim/figure.h"

#include "base/run_home.h"

namespace {

struct Run {
  uint16_t figureStage = 1;
  uint16_t figureOutfit = 0;
  uint16_t figureExpression = 1;
};
RunHome<Run> g_run{RunLayer::kSim};

}  // namespace

uint16_t& g_figureStage = g_run.figureStage;
uint16_t& g_figureOutfit = g_run.figureOutfit;
uint16_t& g_figureExpression = g_run.figureExpression;
