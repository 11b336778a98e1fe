// Placeholder until the talks are built.
#include "scenes/talk.h"

// Every scene call here returns 1 at once; none shows anything, reads input or touches shared
// state.
uint32_t RunTalk() { return 1; }
uint32_t RunKindTalk() { return 1; }
uint32_t RunStrictTalk() { return 1; }
uint32_t RunLecture() { return 1; }
uint32_t LectureFollowUp() { return 1; }
uint32_t KindTalkOpening() { return 1; }
uint32_t ShowStrictTalkOpening() { return 1; }
uint32_t LectureOpening() { return 1; }
