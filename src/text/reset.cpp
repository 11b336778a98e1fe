#include "text/reset.h"

#include "base/run_home.h"
#include "text/text_groups.h"
#include "text/text_puts.h"

void ResetTextState() {
  // The buffers and the saved menu picture go before their homes forget them.
  FreeAllTextGroups();
  SLSelectMenu(nullptr, nullptr, 2);
  ResetRunHomes(RunLayer::kText);
}
