/*
 * Factories for the menus. Each call builds a new one and hands its ownership to the caller.
 */
#pragma once

#include "common/screen.h"

std::unique_ptr<Screen> MakeMainMenu();

std::unique_ptr<Screen> MakeTurningMenu();
std::unique_ptr<Screen> MakeMillingMenu();
std::unique_ptr<Screen> MakeGrindingMenu();
std::unique_ptr<Screen> MakeDrillingMenu();
std::unique_ptr<Screen> MakeShapingMenu();
std::unique_ptr<Screen> MakeGearMenu();

std::unique_ptr<Screen> MakeFormulasMenu();
