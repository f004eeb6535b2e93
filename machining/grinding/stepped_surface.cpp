#include "machining/grinding/surface_grinding.h"
#include "machining/screens.h"

namespace {

/// Grinding a face up to a step: the wheel runs out over the free edge only.
class duzlemtaslama2 final : public SurfaceGrinding {
public:
    duzlemtaslama2()
        : SurfaceGrinding(
              "duzlemtaslama2",
              "............................KADEMELİ DÜZLEM YÜZEY TAŞLAMADA ZAMAN HESABI......................................................",
              "stepped_surface.svg") {}

private:
    Number CrossTravel() const override {
        return RoundDecimals(workWidth.Typed() - (2 * wheelWidth.Typed()) / 3, Decimals{1});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeSteppedSurface() {
    return std::make_unique<duzlemtaslama2>();
}
