/*
 * Computes the attraction between two masses from their distance and a constant.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// Newton's law of gravitation: F = M m G / R². The user types G, in units of their choice.
class Frmyercekimi final : public PhysicsScreen {
public:
    // The fifth field starts at 120 + 4 * 480 = 2040, which puts the buttons at 2040 + 720 = 2760.
    Frmyercekimi()
        : PhysicsScreen({"Frmyercekimi", "YERÇEKİMİ HESABI", {4770, 3390}},
                        {.fieldLeft = 3360, .fieldWidth = 1215, .buttonsBelow = 720}) {}

private:
    Field& firstMass = AddInput("Text1", {"Label1(2)", "M...= 1. Mad. Kütlesi...............>"});
    Field& secondMass = AddInput("Text2", {"Label1(3)", "m...= 2. Mad. Kütlesi ..............>"});
    Field& constant = AddInput("Text3", {"Label1(1)", "G...= Çekim Sabiti...................>"});
    Field& distance = AddInput("Text4", {"Label1(4)", "R...= Kütleler arası uzaklık.....>"});
    Field& force = AddResult("Text5", {"Label1(0)", "F...= Çekim kuvveti..................>"});

    void Calculate() override {
        // Nothing is converted, so G has to match the units of the masses and the distance. Masses
        // 6 and 3 with G = 2 and R = 3 give 36 / 9 = 4; doubling R to 6 gives 1.
        force.Show(((firstMass.Typed() * secondMass.Typed()) * constant.Typed()) /
                       Square(distance.Typed()),
                   Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeGravitation() {
    return std::make_unique<Frmyercekimi>();
}
