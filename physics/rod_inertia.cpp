#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// The moment of inertia of a thin rod about its centre: I = M L² / 12, with 0.0833 for a twelfth.
class frmcubuk final : public PhysicsScreen {
public:
    frmcubuk() : PhysicsScreen({"frmcubuk", "ÇUBUĞUN ATALETİ", {3960, 2295}}) {}

private:
    Field& mass =
        AddInput("Text2", {"Label1(2)", "M = Kütle.....................>", {.height = 375}});
    Field& length = AddInput("Text3", {"Label1(1)", "L  =Çubuğun uzunluğu>"});
    Field& inertia = AddResult("Text4", {"Label1(3)", "I  = Atalet....................>"});

    void Calculate() override {
        inertia.Show((0.0833 * mass.Typed()) * Square(length.Typed()), Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeRodInertia() {
    return std::make_unique<frmcubuk>();
}
