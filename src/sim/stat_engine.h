// The stat-effect engine: every change of a character's stats and money is
// applied to working copies, normalised, written back and announced to the
// stat list. Persons, row arrays, activities and item rows are data-area
// offsets.
#pragma once

#include <cstdint>

constexpr uint32_t kStatWords = 6;
constexpr uint32_t kParamWords = 7;
constexpr uint32_t kChangeEntries = 5;
constexpr uint16_t kNoChange = 0xFFFF;

extern uint16_t (&g_workStats)[18][kStatWords];
extern uint16_t (&g_workStats2)[18][kStatWords];
extern uint16_t (&g_workParams)[9][kParamWords];
extern uint16_t (&g_workActivity)[15];
extern uint16_t (&g_workItem)[9];
// Stat-row indices in announcement order; the first kNoChange ends it.
extern uint16_t (&g_changeList)[kChangeEntries];
extern uint16_t& g_changeStyle;
extern uint16_t& g_changeNoticesOff;
// Registers of the call in hand.
extern uint16_t& g_enginePerson;
extern uint16_t& g_engineStatRows;
extern uint16_t& g_engineParamRows;
extern uint16_t& g_foundRowIndex;

// Copies and lookup.
void LoadWorkStats(uint16_t rows);
void StoreWorkStats(uint16_t rows);
void LoadWorkStats2(uint16_t rows);
void LoadWorkParams(uint16_t params);
void StoreWorkParams(uint16_t params);
void LoadWorkActivity(uint16_t activity);
void LoadWorkItem(uint16_t item);
uint32_t FindStatRow(uint16_t id);
void NormalizeStatRows();
void ClearChangeList();
void AddChange(uint16_t row);

// Activities and announcements.
const uint16_t* ApplyActivityEffect(uint16_t rec, uint16_t activity, uint16_t rows, uint16_t params);
void ShowStatChanges();

// Success rates in percent.
uint16_t ActivitySuccessRate(uint16_t rec, uint16_t activity, uint16_t rows);
uint16_t StudySuccessRate(uint16_t rows);
uint16_t MannersSuccessRate(uint16_t rows);
uint16_t MartialSuccessRate(uint16_t rows);

// Money.
uint32_t PayFee(uint16_t params, uint16_t fee);
void AddMoney(uint16_t params, uint16_t amount);
void AddThousandGold();
uint32_t SpendPocketMoney(uint16_t rows, uint16_t params, uint16_t amount);
uint16_t GetFatigue(uint16_t rows, uint16_t flag, uint16_t* value);

// Lesson gains: 2 when the fee exceeds the money, else 0.
uint32_t ApplyStudyGain(uint16_t rec, uint16_t rows, uint16_t params, uint16_t gain,
                        uint16_t fatigueGain, uint16_t fee);
uint32_t ApplyMannersGain(uint16_t rows, uint16_t params, uint16_t gain, uint16_t fatigueGain,
                          uint16_t fee);
uint32_t ApplyMartialGain(uint16_t rec, uint16_t rows, uint16_t params, uint16_t gain,
                          uint16_t fatigueGain, uint16_t fee);

// Items.
uint32_t BuyItem(uint16_t rec, uint16_t item, uint16_t cat, uint16_t index);
uint32_t AddInventoryItem(uint16_t rec, uint16_t cat, uint16_t index);
void RemoveInventoryItem(uint16_t rec, uint32_t position);
uint16_t GetSellPrice(uint16_t item);
void ApplyItemEffect(uint16_t rec, uint16_t rows, uint16_t params, uint16_t item);
void RemoveItemEffect(uint16_t rows, uint16_t params, uint16_t item);
uint32_t EquipItem(uint16_t rec, uint32_t slot, uint16_t index, uint16_t item, uint16_t rows,
                   uint16_t params);
uint32_t UnequipItem(uint16_t rec, uint32_t slot, uint16_t table, uint16_t style, uint16_t rows,
                     uint16_t params);
uint32_t GetEquippedItem(uint16_t rec, uint32_t slot, uint16_t table, uint16_t* item);

// Other engine routines.
uint32_t ApplyTalkEffect(uint16_t kind);
void TakeBattleSpoils(uint16_t rec, uint16_t opponent, uint16_t* money, uint16_t* experience);
void ApplyIllnessDay(uint16_t rec);
void ReduceFatigue(uint16_t rec, uint16_t amount);
void TrainingDayGain(uint16_t rec);
uint32_t AllBasicStatsAtLeast(uint16_t value);
uint16_t GetSpellCountOfCurrent();
uint16_t SubtractClamped(uint16_t a, int16_t amount);
