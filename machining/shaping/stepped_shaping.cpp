#include "machining/screens.h"
#include "machining/shaping/shaping.h"

namespace {

/// Shaping a step along one edge: the tool stops at its wall.
class vargel2 final : public Shaping {
public:
    vargel2()
        : Shaping(
              {.window =
                   {"vargel2",
                    "........................VARGEL ve PLANYA'da KADEMELİ İŞLEMEDE ZAMAN HESABI......................................",
                    {10965, 3735}},
               .diagram = {"stepped_shaping.svg"}}) {}

private:
    Number StrokeWidth() const override { return workWidth.Typed() + sideApproach.Typed(); }
};

}  // namespace

std::unique_ptr<Screen> MakeSteppedShaping() {
    return std::make_unique<vargel2>();
}
