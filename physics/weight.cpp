#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// Weight: W = M G. The user may change G, and clear leaves it as it is.
class frmagirlik final : public PhysicsScreen {
public:
    frmagirlik() : PhysicsScreen({"frmagırlık", "AĞIRLIK", {3960, 2295}}) {}

private:
    Field& mass = AddInput("Text2", {"Label1(2)", "M = Kütle.....................>"});
    Field& gravity = AddInput("Text3", {"Label1(1)", "G  = Yerçekimi İvmesi>"})
                         .StartingAs("9.81")
                         .KeptByClear()
                         .TabStop(false);
    Field& weight = AddResult("Text4", {"Label1(3)", "W = Ağırlık..................>"});

    void Calculate() override { weight.Show(mass.Typed() * gravity.Typed()); }
};

}  // namespace

std::unique_ptr<Screen> MakeWeight() {
    return std::make_unique<frmagirlik>();
}
