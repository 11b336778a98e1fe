// Messages: ShowMessage and its builders, the typewriter pacing, the "&"
// placeholders, the one-choice answers, the day notice and the reputation
// message. Step machines return 0 while running and 1 when done.
#pragma once

#include <cstdint>

// Holds the state and entry points through which dialogue and notices reach the screen. Many of
// the builders take no argument, so what they print has to be put in place, for instance in the
// globals here, before the first call. The globals are references, so their storage belongs to the
// module that defines them. Functions returning uint32_t report progress or a choice and their
// result must be looked at, while the void ones finish within the call.
extern const char*& g_msgText;
extern const char*& g_msgPtr;
// A reference to an array keeps the bound in the type, so sizeof covers all four elements; valid
// indexes are 0 to 3.
extern uint16_t (&g_msgNum)[4];
extern uint16_t &g_msgMonth, &g_msgDay;
extern uint32_t& g_msgBig;
// Data-area offsets of the records the builders print (0 = none).
extern uint16_t& g_msgPerson;
extern uint16_t& g_msgRecord;
extern uint16_t &g_typewriterOn, &g_paceCopy, &g_paceClass;
extern const uint16_t g_paceDelays[5];
extern uint16_t& g_gameYear;
extern const char* const g_outfitNames[5];
// Repeats the bound of g_outfitNames; change both together, or an index checked against it could
// pass the last name.
constexpr uint16_t kOutfitNameCount = 5;

uint32_t ShowMessage(const char* text);
uint32_t ShowMessageStep(const char* text);
uint32_t ShowMessagePart(const char* text);
uint32_t ShowMessageText(const char* text);
uint32_t ShowMessageWait(const char* text);
uint32_t ShowExpandedMessage();
void SetMessageHold(uint16_t on);
void MessagePacingOn();
void MessagePacingOff();
void OpenMessagePaced();
void CloseMessagePaced();
uint32_t NewLinePaced();
uint32_t PaceCharacter(uint16_t code);
uint16_t ClassifyCharacter(uint16_t code);
void ExpandMessageText();
void RedrawMessageWindow();
uint16_t GameYearBracket();
uint16_t GetDateWord();

uint32_t ShowPersonName();
uint32_t ShowPersonFamilyName();
uint32_t ShowPersonFullName();
// Writes to the caller's buffer, whose size must be passed along, and has no step result to wait
// for.
void CopyPersonFullName(char* buffer, uint32_t size);
uint32_t ShowDaughterName();
uint32_t ShowRecordName();
uint32_t ShowRecordNote();
uint32_t ShowRecordTitle();
uint32_t ShowShopRecordNumber();
uint32_t ShowJobRecordNumber();
uint32_t ShowRecordValue();
uint32_t ShowNumber(uint16_t n);
uint32_t ShowNumberWide(uint16_t n);
uint32_t ShowDateNumber(uint16_t n);
uint32_t ShowDate();
uint32_t ShowWeekday(uint16_t w);
uint32_t ShowExpGained(uint16_t n);
uint32_t ShowAmountGained(uint16_t n);
uint32_t ShowLineBreak();
// Passes ShowLineBreak's result on unchanged, so it is waited for in the same way.
inline uint32_t NewLine() { return ShowLineBreak(); }
uint32_t ShowMiddleDot();
uint32_t ShowOpenQuote();
uint32_t ShowCloseQuote();
uint32_t ShowRegarding();
uint32_t ShowSysMenuText();
uint32_t ShowBattleMessage();
uint32_t ShowStateText(uint32_t i);
uint32_t ShowNextListText();
uint32_t ShowPersonSpeech();
// code 1 or 2: the opponent's reaction word from g_msgPerson's record.
uint32_t ShowReactionWord(uint16_t code);
uint32_t ShowDayNotice();
uint32_t ShowReputationChange(uint16_t n);

uint32_t ReplyMurmur();
uint32_t ReplyEllipsis();
uint32_t ReplyCannot();
uint32_t ReplyYes();
uint32_t ReplyNothingLeft();
uint32_t AnswerYesPrompt();
uint32_t AnswerEllipsisPrompt();
uint32_t ShowHelloLine();
inline uint32_t SayHello() { return ShowHelloLine(); }
uint32_t ConfirmMenu();
