/*
 * Computes kinetic energy from a speed and a mass and shows it to two decimals.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// Kinetic energy: E = M V² / 2.
class frmkinetik final : public PhysicsScreen {
public:
    frmkinetik() : PhysicsScreen({"frmkinetik", "KİNETİK ENERJİ", {3960, 2280}}) {}

private:
    Field& speed = AddInput("Text2", {"Label1(1)", "V = Hız........................>"});
    Field& mass = AddInput("Text3", {"Label1(2)", "M = Kütle.....................>"});
    Field& energy = AddResult("Text4", {"Label1(3)", "Ep= Kinetik enerji......>"});

    void Calculate() override {
        // M = 4 and V = 3 give 2 * 9 = 18. Only the speed is squared, so doubling it gives four
        // times the energy.
        energy.Show((0.5 * mass.Typed()) * Square(speed.Typed()), Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeKineticEnergy() {
    return std::make_unique<frmkinetik>();
}
