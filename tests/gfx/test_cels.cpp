/*
 * Checks the cel banks, blocks of memory that each hold a list of records closed by a zero word. A
 * test selects a bank, clears its list, then appends records with CaptureCel, which copies a
 * rectangle from the four visible planes, or with AddRecord. It reads the bytes back through
 * g_celListStart or has the records drawn or unpacked again. Selecting must come first, because
 * the list calls work on the current bank. Damaged lists are built by Record and put in place of
 * bank 9. CaptureCel and RestoreCel return 0 when done and 1 when refused.
 */
#include <vector>

#include "gfx/planar_fixture.h"
#include "sampledata.h"

namespace {

using Cels = qvtest::PlanarFixture;

// Reads a little-endian word byte by byte, so the address need not be even: 0x34, 0x12 gives
// 0x1234.
uint16_t WordAt(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

TEST_F(Cels, CapturesRestoresAndTruncates) {
  SelectCelBank(2);
  ClearCelList();
  uint8_t* start = g_celListStart;
  // The pattern makes the bytes probed later nonzero, so they differ from the cleared planes: V(3,
  // 40, 12) is (1000 * 7 + 3) mod 256 = 91.
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < 80 * 20; ++i) g_planeVisible[p][i] = static_cast<uint8_t>(i * 7 + p);
  EXPECT_EQ(CaptureCel(1, 1, 0, 8), 1u);  // width 0: the list stays empty
  EXPECT_EQ(WordAt(start), 0);
  EXPECT_EQ(CaptureCel(0, 0, 2, 8), 0u);
  EXPECT_EQ(CaptureCel(10, 2, 3, 8), 0u);
  EXPECT_EQ(CaptureCel(40, 12, 1, 1), 0u);
  struct Expect {
    size_t offset;
    uint16_t x, y, w, h, size;
  } records[] = {{0, 0, 0, 2, 8, 64}, {76, 10, 2, 3, 8, 96}, {184, 40, 12, 1, 1, 4}};
  for (const auto& e : records) {
    const uint8_t* r = start + e.offset;
    EXPECT_EQ(WordAt(r), kCelPlain) << e.offset;
    EXPECT_EQ(WordAt(r + 2), e.x);
    EXPECT_EQ(WordAt(r + 4), e.y);
    EXPECT_EQ(WordAt(r + 6), e.w);
    EXPECT_EQ(WordAt(r + 8), e.h);
    EXPECT_EQ(WordAt(r + 10), e.size);
  }
  EXPECT_EQ(WordAt(start + 200), 0);
  // Payload blocks run plane by plane, rows consecutive.
  EXPECT_EQ(start[76 + 12 + 3 * 8 * 2 + 3 + 1], V(2, 11, 3));

  // Saved before the planes are cleared, to compare with what the record draws.
  const uint8_t last = V(3, 40, 12);
  for (int p = 0; p < 4; ++p) std::memset(g_planeVisible[p], 0, 80 * 20);
  EXPECT_EQ(RestoreCel(3), 1u);
  for (int p = 0; p < 4; ++p)
    for (int i = 0; i < 80 * 20; ++i) ASSERT_EQ(g_planeVisible[p][i], 0);
  EXPECT_EQ(RestoreCel(2), 0u);
  EXPECT_EQ(V(3, 40, 12), last);
  EXPECT_EQ(V(3, 10, 2), 0);  // only the last record was drawn
  EXPECT_EQ(PutCelAt(2, 5, 5), 0u);
  EXPECT_EQ(V(3, 5, 5), last);

  uint8_t* rec = nullptr;
  uint32_t index = 0;
  // Record 0 is kept and the list now ends where record 1 began.
  TruncateCelList(1);
  EXPECT_EQ(FindCel(-1, &rec, &index), 1u);
  EXPECT_EQ(index, 1u);
  EXPECT_EQ(rec, start + 76);
  // With no record 3 to cut at, the whole list is emptied.
  TruncateCelList(3);
  EXPECT_EQ(FindCel(-1, &rec, &index), 1u);
  EXPECT_EQ(rec, start);
  EXPECT_EQ(index, 0u);
  EXPECT_EQ(FindCelStrict(0, &rec, &index), 1u);
  EXPECT_EQ(rec, start);
}

TEST_F(Cels, BanksAndRefusedCaptures) {
  uint8_t *start = nullptr, *end = nullptr;
  EXPECT_EQ(GetCelBankRange(19, &start, &end), 1u);
  EXPECT_EQ(GetCelBankRange(10, &start, &end), 0u);
  EXPECT_EQ(end - start, 1440);
  SelectCelBank(10);
  SelectCelBank(40);  // leaves bank 10 current
  EXPECT_EQ(g_celListStart, start);
  ClearCelList();
  // 20 x 5 x 4 = 400 bytes fit 3 times in 1440 with headers and the end mark.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CaptureCel(0, 0, 20, 5), 0u) << i;
  // Each record takes 12 + 400 bytes; three and the end mark need 1238, a fourth would pass 1440.
  EXPECT_EQ(CaptureCel(0, 0, 20, 5), 1u);
  uint32_t index = 0;
  FindCel(-1, nullptr, &index);
  EXPECT_EQ(index, 3u);
  SelectCelBank(0);
  ClearCelList();
  // 80 * 205 * 4 = 65600 does not fit the header's 16-bit size.
  EXPECT_EQ(CaptureCel(0, 0, 80, 205), 1u);  // over 65535 bytes
  EXPECT_EQ(CaptureCel(0, 470, 4, 10), 1u);  // runs below the last plane row
  EXPECT_EQ(WordAt(g_celListStart), 0);
}

// A bank that is its own allocation, so that any access outside it is seen
// by the address sanitizer.
class CorruptBank : public qvtest::PlanarFixture {
 protected:
  void Use(std::vector<uint8_t> bytes) {
    bank_ = std::move(bytes);
    savedBase_ = g_celBankBase[9];
    savedSize_ = g_celBankSize[9];
    g_celBankBase[9] = bank_.data();
    g_celBankSize[9] = static_cast<uint32_t>(bank_.size());
    // Selected only after the table entry is replaced, so the list pointers lead into bank_.
    SelectCelBank(9);
  }
  void TearDown() override {
    g_celBankBase[9] = savedBase_;
    g_celBankSize[9] = savedSize_;
    SelectCelBank(0);
    qvtest::PlanarFixture::TearDown();
  }
  std::vector<uint8_t> bank_;
  uint8_t* savedBase_ = nullptr;
  uint32_t savedSize_ = 0;
};

// Bytes after the header are 0xAB, so no zero word ends the list by chance. The size field may
// claim more than total holds, but total must be at least the 12 header bytes.
std::vector<uint8_t> Record(uint16_t kind, uint16_t w, uint16_t h, uint16_t size, size_t total) {
  std::vector<uint8_t> b(total, 0xAB);
  const uint16_t words[6] = {kind, 0, 0, w, h, size};
  for (int i = 0; i < 6; ++i) {
    b[2 * i] = static_cast<uint8_t>(words[i]);
    b[2 * i + 1] = static_cast<uint8_t>(words[i] >> 8);
  }
  return b;
}

TEST_F(CorruptBank, WalksAndDrawsStayInside) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bank;
    uint32_t walked;  // records FindCel (-1) passes before it stops
    // Such a capture needs 12 + 4 + 2 = 18 bytes: a broken record 0 in a 32-byte bank is written
    // over, while a full or 7-byte bank refuses.
    bool captures;    // a 1 x 1 capture fits where the walk stopped
  } cases[] = {
      {"no end record", Record(kCelPlain, 1, 5, 20, 32), 1, false},
      {"payload past the bank", Record(kCelPlain, 1, 5, 0xFFF0, 32), 0, true},
      {"header cut by the bank", std::vector<uint8_t>(7, 1), 0, false},
      {"packed past the bank", Record(kCelPacked, 2, 2, 100, 32), 0, true},
  };
  for (auto& c : cases) {
    Use(c.bank);
    uint8_t* rec = nullptr;
    // A value no walk here gives, so an index left unset is noticed.
    uint32_t index = 99;
    EXPECT_EQ(FindCel(-1, &rec, &index), 1u) << c.what;
    EXPECT_EQ(index, c.walked) << c.what;
    EXPECT_LE(rec, g_celListEnd) << c.what;
    EXPECT_EQ(RestoreCel(static_cast<int32_t>(c.walked)), 1u) << c.what;
    EXPECT_EQ(PutCelOffset(static_cast<int32_t>(c.walked)), 1u) << c.what;
    EXPECT_EQ(DrawAndCel(0), 1u) << c.what;
    EXPECT_EQ(CaptureCel(0, 0, 1, 1), c.captures ? 0u : 1u) << c.what;
    TruncateCelList(5);
    EXPECT_EQ(bank_[0], 0) << c.what;  // a strict search that fails empties the list
  }
}

TEST_F(CorruptBank, PayloadShorterThanItsRectangleDrawsNothing) {
  Use(Record(kCelPlain, 4, 4, 8, 32));  // a 4 x 4 rectangle needs 64 bytes
  // Reported as done although nothing is drawn; drawn payload would show as 0xAB.
  EXPECT_EQ(RestoreCel(0), 0u);
  for (int p = 0; p < 4; ++p) EXPECT_EQ(V(p, 0, 0), 0);
}

TEST_F(Cels, PackedDataUnpacksWithinItsDestination) {
  SelectCelBank(4);
  ClearCelList();
  std::vector<uint8_t> raw(64);
  for (size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<uint8_t>(i);
  AddRecord(kCelPackedData, 0, 0, 0, 0, sampledata::PackWords(raw));
  std::vector<uint8_t> out(64, 0);
  // UnpackCel returns 1 in all three calls here, even for the cut and the absent record, so the
  // buffers are what must be checked.
  EXPECT_EQ(UnpackCel(0, out.data(), out.size()), 1u);
  EXPECT_EQ(out, raw);
  std::vector<uint8_t> small(16, 0);  // its own allocation: an overrun would be seen
  EXPECT_EQ(UnpackCel(0, small.data(), small.size()), 1u);
  EXPECT_FALSE(qvtest::Host().boxes.empty());  // the cut stream is reported
  std::fill(out.begin(), out.end(), 0);
  EXPECT_EQ(UnpackCel(1, out.data(), out.size()), 1u);  // no record 1: untouched
  // Byte 1 would be 1 after an unpack; byte 0 is 0 either way and would prove nothing.
  EXPECT_EQ(out[1], 0);
}

}  // namespace
