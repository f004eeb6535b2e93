/*
 * Computes the force between two charges from their distance and a constant, all typed by the
 * user.
 */
#include "physics/physics_screen.h"
#include "physics/screens.h"

namespace {

/// Coulomb's law: F = k q1 q2 / d². The user types k, in units of their choice.
class frmyuk final : public PhysicsScreen {
public:
    frmyuk()
        : PhysicsScreen({"frmyuk", "İKİ YÜK ARASINDAKİ KUVVET", {3960, 3255}}, {.buttonsLeft = 0}) {
    }

private:
    Field& distance = AddInput("Text1", {"Label1(0)", "d = Yükler arası uzaklık"});
    Field& constant = AddInput("Text2", {"Label1(1)", "k = Yük katsayısı.........."});
    Field& firstCharge = AddInput("Text3", {"Label1(2)", "q1=Birinci yük değeri..."});
    Field& secondCharge = AddInput("Text4", {"Label1(3)", "q2=İkinci yük değeri....."});
    Field& force = AddResult("Text5", {"Label1(4)", "F  =İtme-Çekme kuvveti"});

    void Calculate() override {
        // The sign is kept. With a positive k, like charges give a positive force, which repels,
        // and unlike ones a negative force, which attracts: k = 9, charges 2 and -4 and d = 3 give
        // -72 / 9 = -8.
        force.Show(((constant.Typed() * firstCharge.Typed()) * secondCharge.Typed()) /
                       Square(distance.Typed()),
                   Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeChargeForce() {
    return std::make_unique<frmyuk>();
}
