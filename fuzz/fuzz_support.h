// Fuzz targets run on the headless backend: boxes are recorded, not shown.
#pragma once

// Installs the headless backend afresh: no box recorded, every report text
// shown again. The game's own stderr lines (a report's repeat, a file's
// reason) go nowhere, as a line an input would bury libFuzzer's; libFuzzer
// and the sanitizers keep writing to the real stderr.
void FuzzInstallHeadless();

// For a target that makes a folder of its own the current directory: the
// corpus folders and the files named in the arguments are made absolute,
// so they stay where the caller meant. Called from LLVMFuzzerInitialize,
// before libFuzzer reads its arguments.
void FuzzAbsolutePaths(int* argc, char*** argv);
