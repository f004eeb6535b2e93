/*
 * Gives the gear screens their window, their buttons and helpers for building rows. Inputs are
 * placed as they are added, each with its caption centred above. Results are only collected when
 * added, and PlaceResults lays them out afterwards in one column.
 */
#include "machining/gears/gear_screen.h"

#include "machining/diagram.h"

namespace {

/// Centres the words over the field. The blanks that some captions begin with hang out to the left.
void PlaceAbove(Label& label, const QRect& field) {
    const QFontMetrics metrics = label.fontMetrics();
    const int words = metrics.horizontalAdvance(label.text().trimmed());
    const QSize size(label.sizeHint().width(), LabelShape::kOneLine / kTwipsPerPixel);
    // This is the right end of the words. For a field at 100 that is 80 wide and words of 40, it
    // is 160, so the words span 120 to 160 around the field's centre at 140.
    const int right = field.left() + (field.width() + words) / 2;
    label.setGeometry({QPoint(right - size.width(), field.top() - size.height() - 1), size});
}

}  // namespace

GearScreen::GearScreen(const QString& name, const QString& caption, Size client,
                       const QString& diagram)
    : CalculationScreen({name, caption, client, WindowStyle::Sizable},
                        {.calculate = {"Command1", "&HESAPLA"},
                         .clear = {"Command3", "&TEMİZLE"},
                         .close = {"Command2", "&KAPAT"}}) {
    // The screen is the parent and deletes the diagram with its other children.
    new Diagram({diagram}, this);
}

Field& GearScreen::AddInput(const QString& name, const Caption& caption, Area place,
                            const QFont& font) {
    const Row row(name, caption, this);
    row.field->setFont(font);
    row.field->setGeometry(Pixels(place));
    PlaceAbove(*row.label, Pixels(place));
    return AddInputRow(row).Centred();
}

Field& GearScreen::AddPairInput(const QString& name, const Caption& caption, Area place,
                                const QFont& font) {
    return AddInput(name, caption, place, font).StartingAs("0").ClearedTo("0");
}

Field& GearScreen::AddResult(const QString& name, Caption caption, const QFont& font) {
    caption.shape = kSmall;
    const Row row(name, caption, this);
    row.field->setFont(font);
    return AddResultRow(row);
}

Number GearScreen::PairValue(const Field& input) {
    // Text of blanks alone trims to nothing and so counts as 0 too.
    return input.text().trimmed().isEmpty() ? 0 : input.Displayed();
}

void GearScreen::PlaceResults(Area firstRow) const {
    constexpr int kFieldWidth = 1455;
    constexpr int kRowPitch = 360;

    // Fields end flush with the right edge of firstRow, while labels start at its left. A row 3000
    // wide at 6000 puts the field at 9000 - 1455 = 7545.
    Area field{firstRow.Right() - kFieldWidth, firstRow.top, kFieldWidth, firstRow.height};
    // Call this after the results have been added, since a row added later is not placed.
    for (const Row& row : Results()) {
        row.Place(field, firstRow.left);
        field.top += kRowPitch;
    }
}
