// The part-time job's working record.
#pragma once

#include <cstdint>

struct JOBWORK {
  uint16_t row;        // data-area offset of the job row
  uint16_t words[15];  // the row's copy: id, daily wage, ...
  uint16_t succeeded, mistakes;
  uint16_t refused;  // 1 when a delinquent daughter was turned away
  uint16_t number, portrait;
  uint16_t mistake;  // the day's mistake 1..6
  uint16_t rate, roll;
};
extern JOBWORK& g_job;
