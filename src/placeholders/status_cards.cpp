// Placeholder until the status cards are built.
#include "ui/status_cards.h"

uint16_t g_cardIndex = 0;

void SetCardList(uint16_t, uint16_t, uint16_t) {}
void ShowCurrentCard() {}
void DrawCurrentCard() {}
void DrawCardIconsAt(uint16_t, uint16_t, uint16_t, uint16_t) {}
uint32_t GetCardIcon(uint16_t, uint16_t* n) {
  if (n) *n = 0;
  return 0;
}
