// Placeholder until this part of the set is written.
#include "sampledata.h"

namespace sampledata {

bool WriteSoundSet(const std::string&) { return true; }

}  // namespace sampledata
