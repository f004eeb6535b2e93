#include "machining/screens.h"
#include "machining/turning/ring_facing.h"

namespace {

/// Facing from the outer diameter down to a step that stands up in the middle.
class yyyyyyyyyy final : public RingFacing {
public:
    yyyyyyyyyy()
        : RingFacing(
              {.window = {"yyyyyyyyyy", "KADEMELİ ALIN TORNALAMADA ZAMAN HESABI", {7320, 5880}},
               .diagram = {.file = "stepped_face.svg", .name = "kademelialın"}}) {}

private:
    Field& approach =
        AddWorkInput("Text1(3)", "Giriş Miktarı.........:", "Parçaya Giriş Miktarını Giriniz");

    void Calculate() override { ShowResults(approach.Typed(), Decimals{2}); }
};

}  // namespace

std::unique_ptr<Screen> MakeSteppedFace() {
    return std::make_unique<yyyyyyyyyy>();
}
