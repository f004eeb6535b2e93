#include "machining/screens.h"
#include "machining/turning/ring_facing.h"

namespace {

/// Facing the end of a hollow cylinder. The tool runs out into the bore as far as it approaches.
class icibossilindir final : public RingFacing {
public:
    icibossilindir()
        : RingFacing({.window = {"icibossilindir",
                                 "İÇİ BOŞ SİLİNDİR TORNALAMADA ZAMAN HESABI",
                                 {7335, 5880}},
                      .diagram = {.file = "hollow_face.svg", .name = "icibossilindir"}}) {}

private:
    Field& approach =
        AddWorkInput("Text1(3)", "Giriş-Çıkış Miktarı:", "Parçaya Giriş Miktarını Giriniz");

    void Calculate() override { ShowResults(2 * approach.Typed(), Decimals{3}); }
};

}  // namespace

std::unique_ptr<Screen> MakeHollowFace() {
    return std::make_unique<icibossilindir>();
}
