// The trip ends' own step words, reset with the executor's.
#pragma once

void ResetTripSteps();
