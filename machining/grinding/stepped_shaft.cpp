#include "machining/grinding/shaft_grinding.h"
#include "machining/screens.h"

namespace {

/// Grinding a shaft up to a shoulder: the wheel runs out over the free end only.
class taslama2 final : public ShaftGrinding {
public:
    taslama2()
        : ShaftGrinding(
              {.window =
                   {"taslama2",
                    ".............................KADEMELİ SİLİNDİRİK TAŞLAMADA ZAMAN HESABI......................................................",
                    {10305, 4575}},
               .diagram = {"stepped_shaft.svg"}}) {}

private:
    Number Travel() const override {
        return RoundDecimals(length.Typed() - (2 * wheelWidth.Typed()) / 3, Decimals{2});
    }
};

}  // namespace

std::unique_ptr<Screen> MakeSteppedShaft() {
    return std::make_unique<taslama2>();
}
