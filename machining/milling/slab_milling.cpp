#include "machining/milling/plane_milling.h"
#include "machining/screens.h"

namespace {

/// Peripheral milling with a cylindrical cutter, which is done once its axis has passed the work.
class cevreseldyf final : public PlaneMilling {
public:
    cevreseldyf()
        : PlaneMilling(
              {.window =
                   {"cevreseldyf",
                    "......................................ÇEVRESEL DÜZLEM YÜZEY FREZELEME..........................",
                    {11040, 4665}},
               .diagram = {.file = "slab_milling.svg", .top = 240}}) {}

private:
    Number CutterAllowance() const override { return leadIn.Displayed(); }
};

}  // namespace

std::unique_ptr<Screen> MakeSlabMilling() {
    return std::make_unique<cevreseldyf>();
}
