#pragma once

#include "common/numbers/number.h"

/// The revolutions a minute that give a cutting speed in metres a minute at a diameter in mm.
inline Number SpindleSpeed(const Number& cuttingSpeed, const Number& diameter) {
    return cuttingSpeed / (3.14 * (diameter / 1000));
}
