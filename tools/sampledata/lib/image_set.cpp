// Placeholder until this part of the set is written.
#include "sampledata.h"

namespace sampledata {

bool WriteDataImage(const std::string&) { return true; }

}  // namespace sampledata
