// The start-up allocation of the work memory with the resident sets, and the
// release of everything at exit.
#pragma once

bool AllocWork();
void FreeAll();
