#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// The moment of inertia of a solid cylinder about its axis: I = M r² / 2.
class frmsilindir final : public PhysicsScreen {
public:
    frmsilindir() : PhysicsScreen({"frmsilindir", "SİLİNDİRİN ATALETİ", {3960, 2295}}) {}

private:
    Field& mass = AddInput("Text2", {"Label1(2)", "M = Kütle.....................>"});
    Field& radius = AddInput("Text3", {"Label1(1)", "r  = Silindirin yarıçapı>"});
    Field& inertia = AddResult("Text4", {"Label1(3)", "I  = Atalet....................>"});

    void Calculate() override { inertia.Show((0.5 * mass.Typed()) * Square(radius.Typed())); }
};

}  // namespace

std::unique_ptr<Screen> MakeCylinderInertia() {
    return std::make_unique<frmsilindir>();
}
