#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// Potential energy: E = H G M.
class frmpotansiyel final : public PhysicsScreen {
public:
    frmpotansiyel() : PhysicsScreen({"frmpotansiyel", "POTANSİYEL ENERJİ", {3960, 2775}}) {}

private:
    Field& elevation = AddInput("Text1", {"Label1(0)", "H = Yükseklik.............>"});
    /// Only shows the constant. It is never read, so it does no harm that clear empties it.
    Field& gravity = AddInput("Text2", {"Label1(1)", "G = Yerçekimi İvmesi>"})
                         .StartingAs("9.82")
                         .ReadOnly()
                         .TabStop(false);
    Field& mass = AddInput("Text3", {"Label1(2)", "M = Kütle.....................>"});
    Field& energy = AddResult("Text4", {"Label1(3)", "Ep= Potansiyel enerji>"});

    void Calculate() override { energy.Show((elevation.Typed() * 9.82) * mass.Typed()); }
};

}  // namespace

std::unique_ptr<Screen> MakePotentialEnergy() {
    return std::make_unique<frmpotansiyel>();
}
