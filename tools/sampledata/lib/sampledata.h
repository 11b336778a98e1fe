// The sample data set: our own content in the game's formats. Each writer
// puts its files under the program folder root (trailing '/').
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace sampledata {

// The folders data/, snd/, voice/ (Save/ is the game's).
bool MakeFolders(const std::string& root);

// Writers of the parts of the set. Each returns false after printing why.
bool WriteDataImage(const std::string& root);   // data/Window1.com, data/OCHITEXT.TXT
bool WritePictureSet(const std::string& root);  // data/qv1.dat and the masks
bool WriteSoundSet(const std::string& root);    // snd/, voice/

// Shared helpers.
bool WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes);
void PutU16(std::vector<uint8_t>& v, uint16_t x);
void PutU32(std::vector<uint8_t>& v, uint32_t x);
// UTF-8 to Big5 bytes; aborts on a text with no Big5 form (our own texts).
std::string Big5(const std::string& utf8);

// The ending-text file: the plain script (Big5, CR LF), and its packed form:
// the marker 01 02, then the word-LZ packed script with key byte i mod 6
// added to packed byte i.
constexpr size_t kEndingKeyBytes = 6;
std::string EndingTextPlain();
std::vector<uint8_t> PackEndingText(const std::string& plain, const uint8_t key[kEndingKeyBytes]);
bool WriteEndingText(const std::string& root);  // data/OCHITEXT.TXT, the plain form

// Word-LZ packing (the game's format): literal runs and back-references,
// greedy, over 16-bit words. An odd trailing byte is padded with 0.
std::vector<uint8_t> PackWords(const std::vector<uint8_t>& raw);

}  // namespace sampledata
