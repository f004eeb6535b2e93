#include "machining/milling/slot_milling.h"
#include "machining/screens.h"

namespace {

/// A slot closed at both ends. The overrun is asked for, but the cutter has nowhere to run out.
class parmakf2 final : public SlotMilling {
public:
    parmakf2()
        : SlotMilling(
              {"parmakf2", "PARMAK FREZE İLE KAPALI  KANAL FREZELEMEDE ZAMAN HESABI", {6870, 6615}},
              "Text1(7)") {}

private:
    void Calculate() override {
        travel.Show(length.Typed() - diameter.Typed());
        passes.Show(PassCount());
        ShowFeedAndTime();
    }
};

}  // namespace

std::unique_ptr<Screen> MakeClosedSlot() {
    return std::make_unique<parmakf2>();
}
