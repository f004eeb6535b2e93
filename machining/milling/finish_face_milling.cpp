#include "machining/milling/face_milling.h"
#include "machining/screens.h"

namespace {

/// Finish face milling: the whole cutter leaves the work, whatever its width.
class alinince final : public FaceMilling {
public:
    alinince() : FaceMilling("alınince", "finish_face_milling.svg") {
        AddNoteUnderDiagram({"Label3", "         Alın Freze Çakısıyla İnce İşleme"});
    }

private:
    void Calculate() override {
        travel.Show(length.Typed() + diameter.Typed() + 2 * approach.Typed());
        ShowFeedAndTime();
    }
};

}  // namespace

std::unique_ptr<Screen> MakeFinishFaceMilling() {
    return std::make_unique<alinince>();
}
