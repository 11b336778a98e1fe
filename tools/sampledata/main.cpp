// make_sampledata ROOT: writes the sample data set into the program folder.
#include <cstdio>
#include <string>

#include "sampledata.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_sampledata PROGRAM_FOLDER\n");
    return 2;
  }
  std::string root = argv[1];
  if (root.empty() || root.back() != '/') root += '/';
  if (!sampledata::MakeFolders(root)) return 1;
  bool ok = sampledata::WriteDataImage(root);
  ok = sampledata::WritePictureSet(root) && ok;
  ok = sampledata::WriteSoundSet(root) && ok;
  return ok ? 0 : 1;
}
