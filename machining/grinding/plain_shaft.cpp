#include "machining/grinding/shaft_grinding.h"
#include "machining/screens.h"

namespace {

/// Grinding a shaft over its whole length: a third of the wheel runs out over each end.
class taslama1 final : public ShaftGrinding {
public:
    taslama1()
        : ShaftGrinding(
              {.window =
                   {"taslama1",
                    ".............................KADEMESİZ SİLİNDİRİK TAŞLAMADA ZAMAN HESABI......................................................",
                    {10680, 4575}},
               .diagram = {"plain_shaft.svg"}}) {}

private:
    Number Travel() const override { return length.Typed() - overrun.Displayed(); }
};

}  // namespace

std::unique_ptr<Screen> MakePlainShaft() {
    return std::make_unique<taslama1>();
}
