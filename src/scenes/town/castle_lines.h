// The castle officials' script, their voices and the castle memory.
#pragma once

#include <cstdint>

namespace castle {

// Castle memory bits of an official's word.
constexpr uint16_t kMet = 0x2;
constexpr uint16_t kRefused = 0x4;
constexpr uint16_t kAdmitted = 0x8;
// The progress bits of the daughter's flags: bit k for official k.
constexpr uint16_t kProgressMask = 0x7E;
constexpr uint16_t ProgressBit(uint16_t k) { return static_cast<uint16_t>(1u << k); }

struct OFFICIAL {
  const char* menu;
  const char* arrival;
  const char* firstMeeting;
  const char* metAgain;
  const char* firstRefusal;
  const char* refusedAgain;
  const char* firstAdmission;
  const char* admittedAgain;
  uint16_t voices[6];  // first meeting, met again, refusals, admissions
};
// Official 1..6.
const OFFICIAL& Official(uint16_t k);

// The king's first admission goes on after her family name, with his
// further lines after her answer; his greeting goes on after her name.
// Her answers to him have voices of their own, a child's and a grown
// daughter's.
struct KING {
  const char* admissionEnd;
  const char* further;
  const char* greetingEnd;
  uint16_t furtherVoice;  // his further lines
  uint16_t admissionAnswer[2], furtherAnswer[2], greetingAnswer[2];
};
const KING& King();

// Official k's memory word (k 1..6) and its changes, masked.
uint16_t MemoryWord(uint16_t k);
void SetMemoryBits(uint16_t k, uint16_t bits);

// The daughter's departure answer for her flags and a year bracket 0..3.
struct DEPARTURE {
  const char* text;
  uint16_t voice;  // 0: none
};
DEPARTURE DepartureAnswer(uint16_t flags, uint16_t bracket);

}  // namespace castle
