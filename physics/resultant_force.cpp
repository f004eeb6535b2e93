/*
 * Computes the length of a force vector from its x, y and z components.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// The magnitude of a force from its three components.
class frmska final : public PhysicsScreen {
public:
    frmska()
        : PhysicsScreen({"frmska", "BİLEŞKE KUVVET HESABI", {3705, 2805}}, {.fieldWidth = 975}) {}

private:
    Field& fx = AddInput("Text1", {"Label1(0)", "Fx= F 'in x bileşeni......>"});
    Field& fy = AddInput("Text2", {"Label1(1)", "Fy = F 'in y bileşeni.....>"});
    Field& fz = AddInput("Text3", {"Label1(2)", "Fz = F 'in z bileşeni.....>"});
    Field& resultant = AddResult("Text4", {"Label1(3)", "F  = Bileşke kuvvet.....>"});

    void Calculate() override {
        // 2, 3 and 6 give √49 = 7. Squaring drops the signs, so the direction is lost. For a force
        // in a plane the third component can stay empty, as it counts as 0.
        resultant.Show(Root(Square(fx.Typed()) + Square(fy.Typed()) + Square(fz.Typed())),
                       Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeResultantForce() {
    return std::make_unique<frmska>();
}
