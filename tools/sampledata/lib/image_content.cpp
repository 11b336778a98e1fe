/*
 * Compiles the window1.inc tables inside the namespace and shares them by reference.
 */
#include "image_content.h"

namespace sampledata {

#include "../source/window1.inc"

const ImageContent& Window1Content() { return kWindow1; }

}  // namespace sampledata
