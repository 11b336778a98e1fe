// Talks with the daughter: kind, strict, or a lecture with its follow-up.
#pragma once

#include <cstdint>

// ApplyTalkEffect is the engine's (sim/stat_engine.h).
#include "sim/stat_engine.h"

// Step machines, 1 when done.
uint32_t RunTalk();
uint32_t RunKindTalk();
uint32_t RunStrictTalk();
uint32_t RunLecture();
uint32_t LectureFollowUp();
uint32_t KindTalkOpening();
uint32_t ShowStrictTalkOpening();
uint32_t LectureOpening();
