// The teachers' script: what the martial instructor, the study teacher and
// the manners teacher say, by level, and the study test's questions.
#pragma once

#include <cstdint>

namespace lessonscript {

// Martial arts, by level 1..4 (index level - 1).
extern const char* const kMartialNames[4];
extern const char* const kMartialFirst[4];
extern const char* const kMartialRepeat[4];
extern const char* const kMartialClosing[4];
// By game-year bracket 0..3.
extern const char* const kMartialExcuses[4];
// Levels 1..3, lines 1..7.
extern const char* const kMartialLines[3][7];
extern const char* const kMartialTooMuch;

// Study.
extern const char* const kStudyName;
extern const char* const kStudyFirst[4];
extern const char* const kStudyRepeat[4];
extern const char* const kStudyClosing[4];
extern const char* const kStudyExcuses[4];
extern const char* const kStudyLines[3][6];
extern const char* const kStudyTooMuch;

// Manners.
extern const char* const kMannersFirst;
extern const char* const kMannersRepeat;
extern const char* const kMannersExcuses[4];
// By grade 1..5.
extern const char* const kMannersComments[5];
extern const char* const kMannersReminder;

// The study test: two questions a level, each with its answer menu and the
// index of the right answer.
constexpr uint16_t kQuestionCount = 6;
extern const char* const kQuestions[kQuestionCount];
extern const char* const kAnswers[kQuestionCount];
extern const uint16_t kRightAnswers[kQuestionCount];

}  // namespace lessonscript
