/*
 * Puts the first solution that applies into its empty field. A typed 0 counts as empty too, and
 * when no solution applies the screen stays as it was.
 */
#include "physics/solve_screen.h"

SolveScreen::SolveScreen(const WindowDesign& window, const PhysicsGrid& grid, const Hint& hint)
    : PhysicsScreen(window, grid) {
    auto* label = new Label(hint.caption, this);
    label->setGeometry(Pixels(hint.place));
    SetTextColour(*label, Qt::red);
}

void SolveScreen::Calculate() {
    for (const Solution& solution : Solutions()) {
        if (solution.unknown.Typed() == 0 && solution.when) {
            solution.unknown.Show(solution.value, solution.decimals);
            return;
        }
    }
}
