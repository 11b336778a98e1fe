/*
 * Turns an RGB image into PNG bytes in memory through libpng, and packs finished byte streams into
 * one archive. EncodePng checks the image, has Rows lay out its pixels for the chosen form, then
 * runs Encode, whose output reaches the result vector through Append. Buffers are owned by
 * EncodePng, because a libpng error jumps out of the writing code.
 */
#include <png.h>

#include <csetjmp>

#include "picture_archive.h"
#include "sampledata.h"

namespace sampledata {

// The ranges are half open and clipped to the image, so x0 = 2, x1 = 5 sets columns 2 to 4, and x1
// <= x0 sets nothing.
void RgbImage::Fill(uint32_t x0, uint32_t y0, uint32_t x1, uint32_t y1, uint8_t r, uint8_t g,
                    uint8_t b) {
  for (uint32_t y = y0; y < y1 && y < height; ++y)
    for (uint32_t x = x0; x < x1 && x < width; ++x) Set(x, y, r, g, b);
}

namespace {

void Append(png_structp png, png_bytep data, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + size);
}

// The rows of the image in the form asked for.
std::vector<uint8_t> Rows(const RgbImage& im, PngForm form, size_t& rowBytes) {
  const size_t n = size_t{im.width} * im.height;
  std::vector<uint8_t> out;
  switch (form) {
    case PngForm::Rgb:
    case PngForm::RgbInterlaced:
      rowBytes = size_t{im.width} * 3;
      return im.rgb;
    case PngForm::Palette:
    case PngForm::Grey:
      rowBytes = im.width;
      // The low four bits of green are the sample: green 0x37 gives 7. This keeps every index
      // within the 16 palette entries.
      for (size_t i = 0; i < n; ++i) out.push_back(im.rgb[3 * i + 1] & 0x0F);
      return out;
    case PngForm::Rgba:
      rowBytes = size_t{im.width} * 4;
      for (size_t i = 0; i < n; ++i) {
        out.insert(out.end(), &im.rgb[3 * i], &im.rgb[3 * i] + 3);
        out.push_back(255);
      }
      return out;
    case PngForm::Rgb16:
      rowBytes = size_t{im.width} * 6;
      for (size_t i = 0; i < 3 * n; ++i) {
        // Writing the byte twice widens it to 16 bits: 0x80 becomes 0x8080, and 255 becomes 65535,
        // full scale.
        out.push_back(im.rgb[i]);
        out.push_back(im.rgb[i]);
      }
      return out;
  }
  return out;
}

bool Encode(png_structp png, png_infop info, const RgbImage* im, PngForm form, int level,
            std::vector<uint8_t>* rows, size_t rowBytes, png_bytep* rowPtrs) {
  // A libpng error in any call below lands here. Keep objects with destructors out of this
  // function, as the jump would skip them.
  if (setjmp(png_jmpbuf(png))) return false;
  int colour = PNG_COLOR_TYPE_RGB, depth = 8;
  if (form == PngForm::Palette) colour = PNG_COLOR_TYPE_PALETTE;
  if (form == PngForm::Grey) colour = PNG_COLOR_TYPE_GRAY;
  if (form == PngForm::Rgba) colour = PNG_COLOR_TYPE_RGB_ALPHA;
  if (form == PngForm::Rgb16) depth = 16;
  png_set_IHDR(png, info, im->width, im->height, depth, colour,
               form == PngForm::RgbInterlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[16];
  if (form == PngForm::Palette) {
    for (int i = 0; i < 16; ++i) {
      // Spreads the 16 greys evenly over 0 to 255, as 15 * 17 = 255.
      palette[i].red = palette[i].green = palette[i].blue = static_cast<png_byte>(i * 17);
    }
    png_set_PLTE(png, info, palette, 16);
  }
  png_set_compression_level(png, level);
  png_write_info(png, info);
  for (uint32_t y = 0; y < im->height; ++y) rowPtrs[y] = rows->data() + rowBytes * y;
  // Takes the whole image at once, so libpng can make the Adam7 passes itself.
  png_write_image(png, rowPtrs);
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::vector<uint8_t> EncodePng(const RgbImage& image, PngForm form, int zlibLevel) {
  std::vector<uint8_t> out;
  if (image.width == 0 || image.height == 0 ||
      image.rgb.size() != size_t{image.width} * image.height * 3) {
    return out;
  }
  size_t rowBytes = 0;
  std::vector<uint8_t> rows = Rows(image, form, rowBytes);
  std::vector<png_bytep> rowPtrs(image.height);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return out;
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, nullptr);
  bool ok = info && Encode(png, info, &image, form, zlibLevel, &rows, rowBytes, rowPtrs.data());
  png_destroy_write_struct(&png, info ? &info : nullptr);
  // An error midway leaves part of a PNG in out; callers get an empty vector for any failure.
  if (!ok) out.clear();
  return out;
}

// Writes the count, one offset per stream, then the data. Offsets count from the end of the table:
// sizes 5, 0 and 7 give 0, 5 and 5.
std::vector<uint8_t> BuildArchive(const std::vector<std::vector<uint8_t>>& streams) {
  std::vector<uint8_t> out;
  PutU32(out, static_cast<uint32_t>(streams.size()));
  uint32_t offset = 0;
  for (const auto& s : streams) {
    PutU32(out, offset);
    offset += static_cast<uint32_t>(s.size());
  }
  for (const auto& s : streams) out.insert(out.end(), s.begin(), s.end());
  return out;
}

}  // namespace sampledata
