/*
 * A screen with two inputs and one result, which Calculate derives afresh from what is typed.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// The moment of inertia of a solid sphere: I = 2 M r² / 5.
class frmkure final : public PhysicsScreen {
public:
    frmkure() : PhysicsScreen({"frmkure", "KÜRENİN ATALETİ", {3960, 2295}}) {}

private:
    Field& mass = AddInput("Text2", {"Label1(2)", "M = Kütle.....................>"});
    Field& radius = AddInput("Text3", {"Label1(1)", "r  = Kürenin yarıçapı..>"});
    Field& inertia = AddResult("Text4", {"Label1(3)", "I  = Atalet....................>"});

    // 0.4 is the 2 / 5 of the formula: M = 10 and r = 2 give 0.4 * 10 = 4, times 2² = 4, so 16.
    void Calculate() override { inertia.Show((0.4 * mass.Typed()) * Square(radius.Typed())); }
};

}  // namespace

std::unique_ptr<Screen> MakeSphereInertia() {
    return std::make_unique<frmkure>();
}
