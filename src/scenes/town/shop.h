// The town shop: buying weapons, helmets, armour and items, and selling
// what she carries.
#pragma once

#include <cstdint>

// Step machines, 1 when done.
uint32_t RunShop();
uint32_t ShopWeapons();
uint32_t ShopItems();
uint32_t ShopHelmets();
uint32_t ShopArmour();
uint32_t ShopBuyLoop();
// 1 when the father takes the item, 2 when he gives it up.
uint32_t ItemDetailDialogue();
uint32_t ShopCarried();
uint32_t SellItems();
void SellSelected();

void ListShopCategory();
void ShowItemRows();
void ShowCarriedRows();
uint32_t ShowCarriedList();
uint32_t SayNothingCarried();
