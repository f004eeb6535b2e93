/*
 * Solves F L = G H for the force, the length, the rise or the weight: the work done along the
 * slope equals that of lifting the load straight up.
 */
#include "physics/screens.h"
#include "physics/solve_screen.h"

namespace {

/// A load drawn up an inclined plane without friction: F L = G H.
class frmegik final : public SolveScreen {
public:
    frmegik()
        : SolveScreen({"frmegik", "EĞİK DÜZLEM HESABI", {4410, 3150}},
                      {.fieldLeft = 2880, .firstTop = 600, .buttonsLeft = 240, .buttonsBelow = 480},
                      {{"Label2", "İstenen değer dışındakileri giriniz"}, {120, 120, 3975, 375}}) {}

private:
    Field& force = AddInput("Text1", {"Label1(0)", "F =Hareket ettiren kuvvet.."});
    Field& length = AddInput("Text2", {"Label1(1)", "L =Eğik düzlemin uzunluğu"});
    // Measured vertically, while the length runs along the slope.
    Field& rise = AddInput("Text3", {"Label1(2)", "H =Düzlemin yüksekliği...."});
    Field& weight = AddInput("Text4", {"Label1(3)", "G =Yükün ağırlığı................"});

    // G = 100, H = 2 and L = 5 give a force of 200 / 5 = 40. The force and the length ask for two
    // decimals; the other rows take the default of Solution.
    std::vector<Solution> Solutions() const override {
        const Number f = force.Typed();
        const Number l = length.Typed();
        const Number h = rise.Typed();
        const Number g = weight.Typed();
        return {
            {force, (h * g) / l, Decimals{2}},
            {length, (h * g) / f, Decimals{2}},
            {rise, (f * l) / g},
            {weight, (f * l) / h},
        };
    }
};

}  // namespace

std::unique_ptr<Screen> MakeInclinedPlane() {
    return std::make_unique<frmegik>();
}
