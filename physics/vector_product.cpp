#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// The magnitude of a vector product: V = P Q sin a, with the angle in degrees.
class frmvektor final : public PhysicsScreen {
public:
    frmvektor()
        : PhysicsScreen({"frmvektör", "VEKTÖREL ÇARPIM BULMA", {4095, 2670}},
                        {.buttonsBelow = 480}) {}

private:
    Field& first = AddInput("Text1", {"Label1(0)", "P..= Birinci Vektör.....>"});
    Field& second = AddInput("Text2", {"Label1(1)", "Q..= İkinci Vektör.......>"});
    Field& angle = AddInput("Text3", {"Label1(2)", "a.=Vektörler arası açı"});
    Field& product = AddResult("Text4", {"Label1(3)", "V.=Vektörel çarpımı...>"});

    void Calculate() override {
        product.Show((first.Typed() * second.Typed()) * Sin(0.017453 * angle.Typed()), Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeVectorProduct() {
    return std::make_unique<frmvektor>();
}
