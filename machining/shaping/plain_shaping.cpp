/*
 * Supplies the shaping calculation with a stroke width that includes run-out on both sides of the
 * work.
 */
#include "machining/screens.h"
#include "machining/shaping/shaping.h"

namespace {

/// Shaping the whole width of the work.
class vargel1 final : public Shaping {
public:
    vargel1()
        : Shaping(
              {.window =
                   {"vargel1",
                    "........................VARGEL ve PLANYA'da KADEMSİZ İŞLEMEDE ZAMAN HESABI......................................",
                    {10800, 3990}},
               .diagram = {"plain_shaping.svg"}}) {}

private:
    // Inserted ahead of the stroke rate, so it follows the side approach.
    Field& sideOverrun = AddInputBefore(
        strokeRate, "Text1(6)", {"Label1(9)", "Çıkış Payı.............."}, "Çıkış Payını Giriniz");

    // Work 100 wide with 5 on each side gives 110.
    Number StrokeWidth() const override {
        return workWidth.Typed() + sideApproach.Typed() + sideOverrun.Typed();
    }
};

}  // namespace

std::unique_ptr<Screen> MakePlainShaping() {
    return std::make_unique<vargel1>();
}
