// make_midi_res OUT.cpp: the MIDI tunes (resources 141 to 155) as a source
// file of byte arrays for the program's resources.
#include <cstdio>
#include <string>

#include "sound_qv1.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_midi_res OUT.cpp\n");
    return 2;
  }
  std::string text =
      "// Made by make_midi_res from the sample-data tunes.\n"
      "#include \"res/midi_tunes.h\"\n\nnamespace {\n";
  for (uint32_t id = 1; id <= 15; ++id) {
    std::vector<uint8_t> bytes = sampledata::MakeMidiTune(id);
    // Appended piece by piece: GCC's -Wrestrict misfires on
    // "literal" + std::string temporaries under -O2 and above.
    text += "const uint8_t kTune";
    text += std::to_string(id);
    text += "[] = {";
    for (size_t i = 0; i < bytes.size(); ++i) {
      if (i % 16 == 0) text += "\n   ";
      text += ' ';
      text += std::to_string(bytes[i]);
      text += ',';
    }
    text += "\n};\n";
  }
  text += "struct Tune {\n  const uint8_t* data;\n  size_t size;\n};\nconst Tune kTunes[15] = {\n";
  for (uint32_t id = 1; id <= 15; ++id) {
    std::string n = std::to_string(id);
    text += "    {kTune";
    text += n;
    text += ", sizeof kTune";
    text += n;
    text += "},\n";
  }
  text +=
      "};\n}  // namespace\n\n"
      "bool FindMidiResource(uint32_t resourceId, const uint8_t*& data, size_t& size) {\n"
      "  if (resourceId < 141 || resourceId > 155) return false;\n"
      "  data = kTunes[resourceId - 141].data;\n"
      "  size = kTunes[resourceId - 141].size;\n"
      "  return true;\n"
      "}\n";
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  ok = std::fclose(f) == 0 && ok;
  return ok ? 0 : 1;
}
