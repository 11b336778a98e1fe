// Rest at home with pocket money, and the seasonal vacation trip.
#pragma once

#include <cstdint>

// Planner step machines; 1 when done.
uint32_t ChooseRest();
uint32_t ChooseVacation();
uint32_t RestPocketMoneyNotice();

// Rest period start, day and end.
uint32_t StartRestPeriod();
uint32_t RunRestDay();
uint32_t EndRestPeriod();
// mode 1 the rest start, else the rest end.
uint32_t RestScene(uint16_t mode);

// The vacation, run by the period executor.
uint32_t StartVacationTrip();
// continuing: the trip goes on from the previous period.
uint32_t RunVacationStay(uint16_t continuing, uint16_t* birthday, uint16_t* place);
uint32_t RunVacationTrip();
uint32_t EndVacationTrip();
void PayVacationPeriod();
// mode 1 the departure, else the return; place 1..4.
uint32_t VacationScene(uint16_t mode, uint16_t place);
uint32_t ShowVacationScene();
void PutTripLabel(const char* text);
