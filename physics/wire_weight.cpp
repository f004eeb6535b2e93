/*
 * A screen that multiplies three typed numbers into a weight. Nothing converts units, so the
 * inputs must be given in units that fit together.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// The weight of an element of a wire of uniform section: its volume times its specific weight.
class frmuni final : public PhysicsScreen {
public:
    frmuni()
        : PhysicsScreen({"frmuni", "UNİFORM KESİTLİ BİR TELİN ŞİDDETİ", {4335, 3255}},
                        {.fieldWidth = 1575, .pitch = 600, .buttonsBelow = 720}) {}

private:
    Field& area = AddInput("Text1", {"Label1(0)", "A = Telin kesit alanı..>"});
    Field& length = AddInput("Text2", {"Label1(1)", "Al= Eleman Boyutu...>"});
    Field& specificWeight = AddInput("Text3", {"Label1(2)", "q =Mal. Özgül Ağırlığı>"});
    // Can be typed in and reached with Tab, yet Calculate only writes it, so what the user types
    // here never enters the product.
    Field& weight = AddResult("Text4", {"Label1(3)",
                                        "AW= Uniform kesitli bir telin ağırlığının şiddeti",
                                        {.height = 735}})
                        .ReadOnly(false)
                        .TabStop();

    // A = 2, Al = 3 and q = 4 give 2 * 3 = 6, then 6 * 4 = 24.
    void Calculate() override {
        weight.Show((area.Typed() * length.Typed()) * specificWeight.Typed());
    }
};

}  // namespace

std::unique_ptr<Screen> MakeWireWeight() {
    return std::make_unique<frmuni>();
}
