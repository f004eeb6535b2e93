#include "machining/milling/face_milling.h"
#include "machining/screens.h"

namespace {

/// Rough face milling: the cutter stops as soon as it has swept the whole width of the far end.
class alinkaba final : public FaceMilling {
public:
    alinkaba() : FaceMilling("alınkaba", "rough_face_milling.svg") {}

private:
    /// From the cutter's centre to the chord that is as long as the work is wide.
    Field& chordDistance = AddResultBefore(travel, "Text6", {"Label1(5)", "Kesme Mesafesi..."});

    void Calculate() override {
        const Number d = diameter.Typed();
        chordDistance.Show(Root(Square(d) - Square(workWidth.Typed())) / 2, Decimals{2});
        travel.Show(length.Typed() + d / 2 - chordDistance.Displayed() + 2 * approach.Typed(),
                    Decimals{2});
        ShowFeedAndTime();
    }
};

}  // namespace

std::unique_ptr<Screen> MakeRoughFaceMilling() {
    return std::make_unique<alinkaba>();
}
