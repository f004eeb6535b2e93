#include "machining/milling/plane_milling.h"
#include "machining/screens.h"

namespace {

/// Milling a step with a side-and-face cutter. Its side teeth cut too, so it has to leave the work
/// as it entered it.
class alindyf final : public PlaneMilling {
public:
    alindyf()
        : PlaneMilling(
              {.window =
                   {"alındyf",
                    "......KANAL FREZE ÇAKISIYLA ALIN-ÇEVRSEL DÜZLEM YÜZEY FREZELEMEDE ZAMAN HESABI....................",
                    {10455, 4665}},
               .diagram = {.file = "side_milling.svg", .top = 240},
               .calculateHeight = 615}) {
        time.TabStop();
    }

private:
    Number CutterAllowance() const override { return 2 * leadIn.Displayed(); }
};

}  // namespace

std::unique_ptr<Screen> MakeSideMilling() {
    return std::make_unique<alindyf>();
}
