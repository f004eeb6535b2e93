#include "machining/grinding/surface_grinding.h"
#include "machining/screens.h"

namespace {

/// Grinding a face over its whole width: a third of the wheel runs out over each edge.
class duzlemtaslama1 final : public SurfaceGrinding {
public:
    duzlemtaslama1()
        : SurfaceGrinding(
              "duzlemtaslama1",
              "............................KADEMESİZ DÜZLEM YÜZEY TAŞLAMADA ZAMAN HESABI......................................................",
              "plain_surface.svg") {}

private:
    Number CrossTravel() const override { return workWidth.Typed() - overrun.Displayed(); }
};

}  // namespace

std::unique_ptr<Screen> MakePlainSurface() {
    return std::make_unique<duzlemtaslama1>();
}
