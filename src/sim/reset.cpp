#include "sim/reset.h"

#include "sim/stat_engine.h"

void ResetSimState() {
  ResetStatEngineWork();
}
