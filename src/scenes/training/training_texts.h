// The script of warrior training: the remarks, the nightfall texts, the
// narrated lines, the signposts and the treasures' names.
#pragma once

#include <cstdint>

constexpr uint16_t kSignposts = 8;
constexpr uint16_t kTreasures = 5;
constexpr uint16_t kNightfallTexts = 9;

// level 1..5 (the first elegance class, capped).
const char* DepartureRemark(uint16_t level);
// cls 1..3 (the second elegance class).
const char* DefeatRemark(uint16_t cls);
// Three texts a region; kind 0..2. Out-of-range arguments are held to the
// table. Each follows the day's caption or a battle, on a line of its own.
uint16_t NightfallIndex(uint16_t region, uint16_t kind);
const char* NightfallText(uint16_t region, uint16_t kind);
// The first line of the adventure screen's empty window.
const char* DepartureNarration();
const char* CameHomeLine();
const char* FledHomeLine();
const char* IdledAtHomeLine();
// Signpost n (1..8): its first and second line (the second may be empty).
const char* SignpostLine(uint16_t n, uint16_t line);
const char* TreasureName(uint16_t n);
