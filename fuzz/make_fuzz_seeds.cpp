// make_fuzz_seeds BUILD: writes BUILD/seeds/<target>/ seed inputs from our
// own sample set, each in the form its target reads (mostly a selector byte,
// then the file), so that a run starts past the headers. Small pieces only: a few
// pictures, the new-game image and one save, the ending text, short clips,
// two masks.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/work_memory.h"
#include "gfx/archive.h"
#include "image_content.h"
#include "picture_archive.h"
#include "picture_draw.h"
#include "sampledata.h"
#include "sim/calendar.h"
#include "sim/data_area.h"
#include "sim/row_lists.h"
#include "sim/stat_engine.h"
#include "sound_qv1.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<uint8_t>;

fs::path g_root;
bool g_ok = true;

Bytes Join(std::initializer_list<uint8_t> head, const Bytes& body) {
  Bytes out(head);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

void Seed(const std::string& target, const std::string& name, const Bytes& bytes) {
  std::error_code ec;
  fs::create_directories(g_root / target, ec);
  if (bytes.size() < 2 || !sampledata::WriteBytes((g_root / target / name).string(), bytes)) {
    std::fprintf(stderr, "make_fuzz_seeds: no seed %s/%s\n", target.c_str(), name.c_str());
    g_ok = false;
  }
}

// A few small pictures of several kinds: digit glyphs, counted cells, a
// pattern, side cells; one stored interlaced, one in a form the game
// refuses. The table is a whole archive's (kPicturesUsed entries, which
// the check asks for), each entry one of the five streams.
void ArchiveSeeds() {
  using sampledata::EncodePng;
  using sampledata::MakePicture;
  using sampledata::PngForm;
  const std::vector<Bytes> streams = {EncodePng(MakePicture(6)), EncodePng(MakePicture(190)),
                                      EncodePng(MakePicture(198), PngForm::RgbInterlaced),
                                      EncodePng(MakePicture(201)), EncodePng(MakePicture(192), PngForm::Grey)};
  std::vector<uint32_t> offsets;
  Bytes body;
  for (const Bytes& s : streams) {
    offsets.push_back(static_cast<uint32_t>(body.size()));
    body.insert(body.end(), s.begin(), s.end());
  }
  Bytes archive;
  sampledata::PutU32(archive, kPicturesUsed);
  for (uint32_t n = 0; n < kPicturesUsed; ++n) sampledata::PutU32(archive, offsets[n % streams.size()]);
  archive.insert(archive.end(), body.begin(), body.end());
  // The control byte's bits 2-3 pick the picture, bits 0-1 the row order.
  for (uint8_t n = 0; n < 4; ++n)
    Seed("fuzz_archive", "archive" + std::to_string(n), Join({static_cast<uint8_t>(n << 2 | n % 2)}, archive));
  Seed("fuzz_archive", "stream", Join({0x00}, streams[0]));
}

// The new-game image, and that game saved after some play: lessons and
// jobs taken, days gone by, money spent.
void DataAreaSeeds() {
  Bytes image;
  if (!sampledata::BuildWindow1(image)) {
    g_ok = false;
    return;
  }
  Seed("fuzz_data_area", "new_game", Join({0x00}, image));

  std::vector<uint8_t> area(kDataAreaSize, 0);
  g_dataArea = area.data();
  std::copy(image.begin(), image.end(), area.begin() + kImageOffset);
  SetEventMemory();
  if (ParseDataArea() != 0) {
    std::fprintf(stderr, "make_fuzz_seeds: the sample image does not parse\n");
    g_ok = false;
    return;
  }
  SeedNewGameStats();
  for (uint32_t kind = 0; kind < kActivityKindCount; ++kind) {
    ListActivityRows(kind, 20);
    for (uint16_t i = 0; i < g_candCount && i < 2; ++i)
      ApplyActivityEffect(g_daughter, g_candRow[i], g_statRows, g_paramRows);
  }
  for (int day = 0; day < 40; ++day) AdvanceCurrentDateQuiet();
  SetParamOf(g_daughter, kParamMoney, static_cast<uint16_t>(ParamOf(g_daughter, kParamMoney) / 2));
  // The bytes a save writes.
  const Bytes saved(g_dataArea + kImageOffset, g_dataArea + kImageOffset + kImageSize);
  Seed("fuzz_data_area", "saved_game", Join({0x00}, saved));
  g_dataArea = nullptr;
}

// The script plain and packed; the first byte also picks the ending told.
void EndingTextSeeds() {
  const std::string plain = sampledata::EndingTextPlain();
  const Bytes text(plain.begin(), plain.end());
  const Bytes packed = sampledata::PackWords(text);
  Seed("fuzz_ending_text", "plain", Join({0x00}, text));
  Seed("fuzz_ending_text", "plain_ending10", Join({0x5C}, text));
  Seed("fuzz_ending_text", "packed", Join({0x01}, packed));
  // The unpacker alone: a capacity word, then the stream; one capacity
  // holds the whole script, one cuts it short.
  Seed("fuzz_unpack", "script", Join({0x00, 0x10}, packed));
  Seed("fuzz_unpack", "script_cut", Join({0x00, 0x02}, packed));
}

// A short clip in each of the two layouts of the set: the voices' mono
// and the music's stereo.
void SoundSeeds() {
  const sampledata::Mp3Params voice{22050, 1, 32};
  Seed("fuzz_qv1", "voice", sampledata::MakeQv1(sampledata::RenderVoiceClip(1, voice), voice));
  const sampledata::Mp3Params music{22050, 2, 48};
  std::vector<int16_t> tune = sampledata::RenderTune(1, music);
  tune.resize(std::min<size_t>(tune.size(), music.rate / 4 * music.channels));
  Seed("fuzz_qv1", "music", sampledata::MakeQv1(tune, music));
}

// The tile mask whole (block 3 of the target), and a small figure mask
// with its blended rim, read into a shorter block and a longer one.
void MaskSeeds() {
  Seed("fuzz_masks", "tmask", Join({0x03}, sampledata::TileMask()));
  const Bytes figure = sampledata::FigureMask(32, 24);
  Seed("fuzz_masks", "figure_cut", Join({0x05}, figure));
  Seed("fuzz_masks", "figure_short", Join({0x00}, figure));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_fuzz_seeds BUILD\n");
    return 2;
  }
  // The seeds' folder has a name of its own in a build folder, so that
  // clearing it (no seed of an older generator stays) removes only what
  // this generator wrote.
  const fs::path build = argv[1];
  std::error_code ec;
  if (!fs::is_regular_file(build / "CMakeCache.txt", ec)) {
    std::fprintf(stderr, "make_fuzz_seeds: %s: not a build folder (no CMakeCache.txt)\n", build.c_str());
    return 2;
  }
  g_root = build / "seeds";
  fs::remove_all(g_root, ec);
  fs::create_directories(g_root, ec);
  ArchiveSeeds();
  DataAreaSeeds();
  EndingTextSeeds();
  SoundSeeds();
  MaskSeeds();
  return g_ok ? 0 : 1;
}
