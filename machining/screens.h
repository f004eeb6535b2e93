#pragma once

// The machining and gear screens. Each is defined in the file named after it.

#include "common/screen.h"

// turning/
std::unique_ptr<Screen> MakePlainCylinder();
std::unique_ptr<Screen> MakeSteppedCylinder();
std::unique_ptr<Screen> MakePlainFace();
std::unique_ptr<Screen> MakeSteppedFace();
std::unique_ptr<Screen> MakeHollowFace();

// milling/
std::unique_ptr<Screen> MakeSlabMilling();
std::unique_ptr<Screen> MakeSideMilling();
std::unique_ptr<Screen> MakeRoughFaceMilling();
std::unique_ptr<Screen> MakeFinishFaceMilling();
std::unique_ptr<Screen> MakeOpenSlot();
std::unique_ptr<Screen> MakeClosedSlot();

// drilling/
std::unique_ptr<Screen> MakeThroughHole();
std::unique_ptr<Screen> MakeSteppedHole();

// grinding/
std::unique_ptr<Screen> MakePlainShaft();
std::unique_ptr<Screen> MakeSteppedShaft();
std::unique_ptr<Screen> MakePlainSurface();
std::unique_ptr<Screen> MakeSteppedSurface();

// shaping/
std::unique_ptr<Screen> MakePlainShaping();
std::unique_ptr<Screen> MakeSteppedShaping();

// gears/
std::unique_ptr<Screen> MakeSpurGear();
std::unique_ptr<Screen> MakeHelicalGear();
