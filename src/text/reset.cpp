#include "text/reset.h"

#include "text/text_helpers.h"

void ResetTextState() {
  ResetTextHelperSteps();
}
