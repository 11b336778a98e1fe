#pragma once

// Every widget's step machine and remembered place back at its start.
void ResetUiState();
