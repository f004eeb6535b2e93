/*
 * Multiplies the normal force by the coefficient of friction and shows the product to two
 * decimals.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// Sliding friction: Fs = N Uk.
class frmsurtunme final : public PhysicsScreen {
public:
    frmsurtunme()
        : PhysicsScreen({"frmsurtunme", "SÜRTÜNME KUVVETİ HESABI", {4530, 2325}},
                        {.fieldLeft = 3000}) {}

private:
    Field& normalForce = AddInput("Text1", {"Label1(0)", "N...= Tepki Kuvveti.............>"});
    Field& coefficient = AddInput("Text2", {"Label1(1)", "Uk.= Sürtünme Katsayısı...>"});
    Field& friction = AddResult("Text3", {"Label1(2)", "Fs.= Sürtünme Kuvveti.......>"});

    void Calculate() override {
        // 50 and 0.3 give 15. Contact area and speed play no part, and an empty input counts as 0,
        // which makes the result 0.
        friction.Show(normalForce.Typed() * coefficient.Typed(), Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeFriction() {
    return std::make_unique<frmsurtunme>();
}
