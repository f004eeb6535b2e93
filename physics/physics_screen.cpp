/*
 * Builds the frame that the physics screens share and lays it out. The screens add their rows
 * first; Arrange() then walks the rows, sets each field by the grid and returns the places of the
 * three buttons.
 */
#include "physics/physics_screen.h"

#include <utility>

PhysicsScreen::PhysicsScreen(const WindowDesign& window, PhysicsGrid grid)
    : CalculationScreen(window, {.calculate = {"Command1", "&Hesapla"},
                                 .clear = {"Command2", "&Temizle"},
                                 .close = {"Command3", "&Kapat"}}),
      grid_(std::move(grid)) {}

Field& PhysicsScreen::AddInput(const QString& name, const Caption& caption) {
    return AddInputRow({name, caption, this});
}

Field& PhysicsScreen::AddResult(const QString& name, const Caption& caption) {
    return AddResultRow({name, caption, this}).Red().ReadOnly();
}

ButtonPlaces PhysicsScreen::Arrange() {
    constexpr int kFieldHeight = 375;
    constexpr int kCentredTextDrop = 75;  // From the top of a field to the top of its text.

    int top = 0;
    for (int i = 0; const Row& row : Rows()) {
        // Explicit tops win over the even pitch and need an entry for each row, as at() throws
        // past the end. By the defaults the third row stands at 120 + 2 * 480 = 1080.
        top = grid_.fieldTops.empty() ? grid_.firstTop + i * grid_.pitch : grid_.fieldTops.at(i);
        row.Place({grid_.fieldLeft, top, grid_.fieldWidth, kFieldHeight}, grid_.labelLeft);
        if (grid_.labelDrop) {
            // Comes after Place(), which is given the label's left edge; only the vertical
            // position changes here.
            row.label->move(row.label->x(), (top + *grid_.labelDrop) / kTwipsPerPixel);
            // The label's text goes up and the field's down, to meet on one line.
            row.label->setAlignment(Qt::AlignTop);
            // Centred text moves by half the margin, hence the doubling: a drop of 120 needs 2 *
            // (120 - 75) = 90 twips.
            row.field->setTextMargins(0, 2 * (*grid_.labelDrop - kCentredTextDrop) / kTwipsPerPixel,
                                      0, 0);
        }
        ++i;
    }
    // Here `top` still holds the top of the last row.
    return ButtonsAt(top + grid_.buttonsBelow);
}

ButtonPlaces PhysicsScreen::ButtonsAt(int top) const {
    // The defaults give a width of 2520 + 1335 - 120 = 3735, so the bar ends where the fields do.
    const Area bar{grid_.buttonsLeft, top, grid_.fieldLeft + grid_.fieldWidth - grid_.buttonsLeft,
                   grid_.buttonHeight};
    if (grid_.buttonWidths.empty()) {
        return ButtonsInRow(bar);
    }
    constexpr int kGap = 90;
    const Area calculate{bar.left, top, grid_.buttonWidths.at(0), bar.height};
    const Area clear{calculate.Right() + kGap, top, grid_.buttonWidths.at(1), bar.height};
    return {calculate, clear, {clear.Right() + kGap, top, grid_.buttonWidths.at(2), bar.height}};
}
