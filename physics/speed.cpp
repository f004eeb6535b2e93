/*
 * A screen that fills in whichever of speed, time and distance is left empty, by handing
 * SolveScreen one solution for each.
 */
#include "physics/narrow_solve_screen.h"
#include "physics/screens.h"

namespace {

/// Motion at constant speed: X = V T.
class frmyol final : public NarrowSolveScreen {
public:
    frmyol() : NarrowSolveScreen("frmyol", "YOL-ZAMAN-HIZ") {}

private:
    Field& speed = AddInput("Text1", {"Label1(0)", "V..= Hız..metre/saniye.>"});
    Field& time = AddInput("Text2", {"Label1(1)", "T..= Zaman...(saniye)..>"});
    Field& distance = AddInput("Text3", {"Label1(2)", "X..= Yol..(metre)...........>"});

    // With T = 4, X = 10 and V empty, the first entry applies and gives 10 / 4 = 2.5. The
    // conditions keep the quotient of a zero divisor from being shown.
    std::vector<Solution> Solutions() const override {
        const Number v = speed.Typed();
        const Number t = time.Typed();
        const Number x = distance.Typed();
        return {
            {speed, x / t, Decimals{2}, x > 0 && t > 0},
            {time, x / v, Decimals{2}, v > 0},
            {distance, v * t, Decimals{2}, v > 0 && t > 0},
        };
    }
};

}  // namespace

std::unique_ptr<Screen> MakeSpeed() {
    return std::make_unique<frmyol>();
}
