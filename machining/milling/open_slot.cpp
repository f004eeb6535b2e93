#include "machining/milling/slot_milling.h"
#include "machining/screens.h"

namespace {

/// A slot that runs out through one end of the work.
class marmakf1 final : public SlotMilling {
public:
    marmakf1()
        : SlotMilling({"marmakf1", "PARMAK FREZE İLE KANAL FREZELEMEDE ZAMAN HESABI", {6870, 6735}},
                      "Text1(8)") {}

private:
    void Calculate() override {
        travel.Show(length.Typed() - diameter.Typed() / 2 + overrun.Typed(), Decimals{2});
        passes.Show(PassCount(), Decimals{2});
        ShowFeedAndTime();
    }
};

}  // namespace

std::unique_ptr<Screen> MakeOpenSlot() {
    return std::make_unique<marmakf1>();
}
