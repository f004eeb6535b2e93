/*
 * Declares the functions that create the physics screens. They return the base type Screen in a
 * unique_ptr, so the caller owns the screen and needs no knowledge of its class.
 */
#pragma once

// The physics screens. Each is defined in the file named after it.

#include "common/screen.h"

// The list is in alphabetical order. Screen and std::unique_ptr both reach it through
// common/screen.h.
std::unique_ptr<Screen> MakeCableLoad();
std::unique_ptr<Screen> MakeChargeForce();
std::unique_ptr<Screen> MakeCylinderInertia();
std::unique_ptr<Screen> MakeForce();
std::unique_ptr<Screen> MakeFriction();
std::unique_ptr<Screen> MakeGravitation();
std::unique_ptr<Screen> MakeHeat();
std::unique_ptr<Screen> MakeInclinedPlane();
std::unique_ptr<Screen> MakeKineticEnergy();
std::unique_ptr<Screen> MakeLinearMotion();
std::unique_ptr<Screen> MakeMoment();
std::unique_ptr<Screen> MakePotentialEnergy();
std::unique_ptr<Screen> MakePressure();
std::unique_ptr<Screen> MakeResultantForce();
std::unique_ptr<Screen> MakeRodInertia();
std::unique_ptr<Screen> MakeSpeed();
std::unique_ptr<Screen> MakeSphereInertia();
std::unique_ptr<Screen> MakeVectorProduct();
std::unique_ptr<Screen> MakeWeight();
std::unique_ptr<Screen> MakeWireWeight();
