/*
 * Solves Q = M C Δt for the mass, the specific heat, the warming or the heat.
 */
#include "physics/screens.h"
#include "physics/solve_screen.h"

namespace {

/// The heat that warms a body: Q = M C Δt.
class frmisi final : public SolveScreen {
public:
    frmisi()
        : SolveScreen({"frmısı", "ISI HESABI", {3990, 3150}},
                      {.firstTop = 600, .buttonsBelow = 480},
                      {{"Label2", "    İstenilen dışındakileri giriniz"}, {120, 120, 3735, 375}}) {}

private:
    Field& mass = AddInput("Text1", {"Label1(0)", "M = Kütle.....................>"});
    Field& specificHeat = AddInput("Text2", {"Label1(1)", "C = Özısı......................>"});
    // A difference, not a temperature, so kelvins and degrees Celsius give the same figure.
    Field& warming = AddInput("Text3", {"Label1(2)", "At= Sıcaklık farkı........>"});
    Field& heat = AddInput("Text4", {"Label1(3)", "Q = Isı..........................>"});

    // The formulas are one equation turned round, so a change to one must be carried through the
    // rest. M = 2, C = 3 and Δt = 5 give 30, and 30 / (3 * 5) gives the mass back. The rows leave
    // the decimals to the default of Solution.
    std::vector<Solution> Solutions() const override {
        const Number m = mass.Typed();
        const Number c = specificHeat.Typed();
        const Number dt = warming.Typed();
        const Number q = heat.Typed();
        return {
            {mass, q / (c * dt)},
            {specificHeat, q / (m * dt)},
            {warming, q / (m * c)},
            {heat, (m * c) * dt},
        };
    }
};

}  // namespace

std::unique_ptr<Screen> MakeHeat() {
    return std::make_unique<frmisi>();
}
