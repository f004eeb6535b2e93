#pragma once

#include "physics/solve_screen.h"

/// The window, grid and hint that the moment and speed screens have in common.
class NarrowSolveScreen : public SolveScreen {
protected:
    NarrowSolveScreen(const QString& name, const QString& caption)
        : SolveScreen(
              {name, caption, {3795, 2670}},
              {.fieldLeft = 2640,
               .fieldWidth = 975,
               .firstTop = 720,
               .buttonsBelow = 480,
               .buttonHeight = 375},
              {{"Label1(3)", "    İstenen değer dışındakileri giriniz."}, {0, 240, 3975, 255}}) {}
};
