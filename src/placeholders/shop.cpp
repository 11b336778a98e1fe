// Placeholder until the shop is built: the visit ends at once.
#include "scenes/shop.h"

uint32_t RunShop() { return 1; }
uint32_t ShopWeapons() { return 1; }
uint32_t ShopItems() { return 1; }
uint32_t ShopHelmets() { return 1; }
uint32_t ShopArmour() { return 1; }
uint32_t ShopBuyLoop() { return 1; }
uint32_t ItemDetailDialogue() { return 2; }
uint32_t ShopCarried() { return 1; }
uint32_t SellItems() { return 1; }
void SellSelected() {}
void ListShopCategory() {}
void ShowItemRows() {}
void ShowCarriedRows() {}
uint32_t ShowCarriedList() { return 1; }
uint32_t SayNothingCarried() { return 1; }
