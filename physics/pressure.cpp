/*
 * Solves P = F / S for the pressure, the force or the area, with a formula for each handed to
 * SolveScreen.
 */
#include "physics/screens.h"
#include "physics/solve_screen.h"

namespace {

/// Pressure, force and area: P = F / S. Newtons over square metres are pascals.
class frmbasinc final : public SolveScreen {
public:
    frmbasinc()
        : SolveScreen({"frmbasınc", "BASINÇ HESABI", {4485, 2640}},
                      {.fieldLeft = 3000, .firstTop = 480},
                      {{"Label2", "İstenen değer dışındakileri girin"}, {240, 120, 4455, 255}}) {}

private:
    Field& pressure = AddInput("Text1", {"Label1(0)", "P = Basınç...(Pa)................>"});
    Field& force = AddInput("Text2", {"Label1(1)", "F = Kuvvet...(newton).........>"});
    // An area in square centimetres must be divided by 10000 before it is typed, or the pressure
    // will not be in pascals.
    Field& area = AddInput("Text3", {"Label1(2)", "S = Yüzey alanı (merekare)"});

    // F = 200 and S = 4 give 50 Pa, and 50 * 4 gives the force back.
    std::vector<Solution> Solutions() const override {
        const Number p = pressure.Typed();
        const Number f = force.Typed();
        const Number s = area.Typed();
        return {
            {pressure, f / s},
            {force, p * s},
            {area, f / p},
        };
    }
};

}  // namespace

std::unique_ptr<Screen> MakePressure() {
    return std::make_unique<frmbasinc>();
}
