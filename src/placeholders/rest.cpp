// Placeholder until rest and vacation are built.
#include "scenes/rest.h"

// Lets rest and vacation periods pass at once, with 1 from each call that has a result and no
// money taken.
uint32_t ChooseRest() { return 1; }
uint32_t ChooseVacation() { return 1; }
uint32_t RestPocketMoneyNotice() { return 1; }
uint32_t StartRestPeriod() { return 1; }
uint32_t RunRestDay() { return 1; }
uint32_t EndRestPeriod() { return 1; }
uint32_t RestScene(uint16_t) { return 1; }
uint32_t StartVacationTrip() { return 1; }
// Clears both outputs, so the caller reads 0 for birthday and place; either pointer may be null.
uint32_t RunVacationStay(uint16_t, uint16_t* birthday, uint16_t* place) {
  if (birthday) *birthday = 0;
  if (place) *place = 0;
  return 1;
}
uint32_t RunVacationTrip() { return 1; }
uint32_t EndVacationTrip() { return 1; }
void PayVacationPeriod() {}
uint32_t VacationScene(uint16_t, uint16_t) { return 1; }
uint32_t ShowVacationScene() { return 1; }
void PutTripLabel(const char*) {}
