/*
 * Computes where a body is and how fast it moves after a given time at constant acceleration.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// Motion along a line at constant acceleration. Signs give the direction: a body that brakes for
/// long enough ends up moving backwards.
class frmdogrusal final : public PhysicsScreen {
public:
    // ButtonsAt() reads the widths by index, so there must be three, in the order calculate,
    // clear, close.
    frmdogrusal()
        : PhysicsScreen({"frmdogrusal", "DOĞRUSAL HAREKET DENKLEMİ", {3585, 3420}},
                        {.labelLeft = 240,
                         .labelDrop = 120,
                         .fieldLeft = 1920,
                         .firstTop = 240,
                         .buttonWidths = {1095, 1095, 975}}) {}

private:
    Field& initialSpeed = AddInput("Text1", {"Label1(0)", "Vo = İlk Hız....>"});
    Field& time = AddInput("Text2", {"Label1(1)", "t    = Zaman...>"});
    Field& acceleration = AddInput("Text3", {"Label1(2)", "a   = İvme......> "});
    Field& distance = AddResult("Text4", {"Label1(3)", "X  = Yol..........>"});
    Field& finalSpeed = AddResult("Text5", {"Label1(4)", "Vs= Son Hız..>"});

    void Calculate() override {
        const Number v = initialSpeed.Typed();
        const Number t = time.Typed();
        const Number a = acceleration.Typed();
        // This is the net displacement, not the path covered: v = 10, a = -4 and t = 5 give 50 -
        // 50 = 0, with the body back at its start.
        distance.Show(v * t + (0.5 * a) * Square(t), Decimals{2});
        // The same figures give 10 - 20 = -10.
        finalSpeed.Show(v + a * t, Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeLinearMotion() {
    return std::make_unique<frmdogrusal>();
}
