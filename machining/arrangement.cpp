/*
 * Works out, in twips, where the frames, buttons and rows of a screen go. MakePlan picks one of
 * three layout functions, which divide the window around the diagram and return a Plan without
 * touching a widget. PlaceRows then takes one FramePlan of it and places that frame's rows. Frame
 * areas are measured in the window, but firstRowTop and the places of rows are measured inside the
 * frame. Shares are cut to whole pixels, so leftovers go to a gap or to the last part.
 */
#include "machining/arrangement.h"

#include <algorithm>
#include <utility>

namespace {

// Inside a frame.
constexpr int kCaptionHeight = 240;
constexpr int kRowPitch = 480;
constexpr int kFieldHeight = 405;
constexpr int kLabelWidth = 1935;
constexpr int kWidestField = 1095;
constexpr int kPadding = 90;

/// Where several frames or columns share the width, what is saved on gaps goes to the fields.
constexpr int kNarrowGap = 60;

// Rounds up, so that a last row that is not full counts: 7 fields in 2 columns take (7 + 1) / 2 =
// 4 rows.
constexpr int RowCount(int fields, int columns) {
    return (fields + columns - 1) / columns;
}

// The last row adds its field height rather than a whole pitch: 4 rows need 240 + 3 * 480 + 405 +
// 90 = 2175.
constexpr int FrameHeight(int rows) {
    return kCaptionHeight + (rows - 1) * kRowPitch + kFieldHeight + kPadding;
}

/// A frame whose rows stand in the middle of its height.
FramePlan Frame(Area area, int fields, int columns = 1) {
    // Half of the spare height goes above the first row. With 300 to spare, it starts at 240 + 150
    // = 390.
    const int spare = area.height - FrameHeight(RowCount(fields, columns));
    return {area, kCaptionHeight + Share(spare, 2), columns};
}

/// The window from `left` to its right margin and from top to bottom, for frames that need
/// `height`. The margins above and below give way if they must.
Area RightOf(int left, Size client, int height, int rightMargin) {
    // Eight rows need 4095. In a window 4215 high that leaves 120, so the margins shrink to 60
    // each and the rows just fit.
    const int margin = std::min(kMargin, Share(client.height - height, 2));
    return {left, margin, client.width - left - rightMargin, client.height - 2 * margin};
}

int BlockHeight(const Contents& contents) {
    return contents.calculateHeight + kMargin + kButtonHeight;
}

/// The inputs over the results, right of the diagram; the buttons under the diagram.
Plan FramesBesideDiagram(const Contents& contents, int columns) {
    const int gap = columns == 1 ? kMargin : kNarrowGap;
    const int inputHeight = FrameHeight(RowCount(contents.inputs, columns));
    const int height = inputHeight + FrameHeight(RowCount(contents.results, columns));
    const Area side = RightOf(contents.diagram.Right() + gap, contents.client, height, gap);

    // The gap between the frames is taken from the spare height first, and the rest is halved.
    // With 300 to spare, the gap is 60 and each frame grows by 120.
    const int between = std::min(kNarrowGap, side.height - height);
    Area inputs = side;
    inputs.height = inputHeight + Share(side.height - height - between, 2);
    FramePlan results =
        Frame(Foot(side, side.height - inputs.height - between), contents.results, columns);
    results.widensLoneField = columns == 2;

    const Area underDiagram{contents.diagram.left, side.top, contents.diagram.width, side.height};
    return {Frame(inputs, contents.inputs, columns), results,
            columns == 1 ? ButtonsInBlock(Foot(underDiagram, BlockHeight(contents)))
                         : ButtonsInRow(Foot(underDiagram, kButtonHeight))};
}

Plan ThreeColumns(const Contents& contents) {
    const Area side = RightOf(contents.diagram.Right() + kNarrowGap, contents.client,
                              FrameHeight(contents.inputs), kPadding);
    // Both columns get the same width, and the last is measured from the right edge. A pixel lost
    // in halving therefore widens the gap between them and not the margin.
    const int width = Share(side.width - kNarrowGap, 2);
    const FramePlan inputs = Frame({side.left, side.top, width, side.height}, contents.inputs);
    const Area last{side.Right() - width, side.top, width, side.height};

    Area results = last;
    results.height -= BlockHeight(contents) + kMargin;
    // The results take over the first row of the inputs instead of being centred by Frame, so that
    // the first rows of both frames stand level although the results frame is shorter.
    return {
        inputs, {results, inputs.firstRowTop}, ButtonsInBlock(Foot(last, BlockHeight(contents)))};
}

Plan WideResults(const Contents& contents) {
    const Area inside{kMargin, kMargin, contents.client.width - 2 * kMargin,
                      contents.client.height - 2 * kMargin};
    const Area& diagram = contents.diagram;
    const int inputsLeft = diagram.Right() + kMargin;
    const Area inputs{inputsLeft, diagram.top, inside.Right() - inputsLeft, diagram.height};

    const Area bar = Foot(inside, kButtonHeight);
    const int resultsTop = diagram.Bottom() + kNarrowGap;
    // The results get the height left between the diagram and the button bar, less a gap of 60
    // above and 120 below.
    FramePlan results =
        Frame({inside.left, resultsTop, inside.width, bar.top - kMargin - resultsTop},
              contents.results, 2);
    results.fillsDownwards = true;

    // Calculate is as wide as the diagram, and the other two share the width of the inputs.
    const Area others{inputs.left, bar.top, inputs.width, bar.height};
    return {Frame(inputs, contents.inputs),
            results,
            {{bar.left, bar.top, diagram.width, bar.height},
             Column(others, 0, 2),
             Column(others, 1, 2)}};
}

}  // namespace

Plan MakePlan(Arrangement arrangement, const Contents& contents) {
    switch (arrangement) {
    case Arrangement::Stacked:
        return FramesBesideDiagram(contents, 1);
    case Arrangement::TwoColumn:
        return FramesBesideDiagram(contents, 2);
    case Arrangement::ThreeColumn:
        return ThreeColumns(contents);
    case Arrangement::WideResult:
        return WideResults(contents);
    }
    // Each case returns, so this is reached only with a value outside the enumeration. A new
    // arrangement needs its own case above.
    Q_UNREACHABLE();
}

void PlaceRows(const std::vector<Row>& rows, const FramePlan& frame,
               std::optional<FieldWidths> widths) {
    const int count = static_cast<int>(rows.size());
    const int rowCount = RowCount(count, frame.columns);

    const int room = frame.area.width - kMargin - kPadding - (frame.columns - 1) * kNarrowGap;
    // A frame 6000 wide with 2 columns has room for 6000 - 120 - 90 - 60 = 5730. Half is 2865,
    // which less the label of 1935 leaves fields of 930.
    const int widest = std::min(kWidestField, Share(room, frame.columns) - kLabelWidth);
    const FieldWidths fields = widths.value_or(FieldWidths{widest, widest});
    // With given widths the fields are fixed and the labels give way, sharing what the two fields
    // leave.
    const int labelWidth =
        widths ? std::min(kLabelWidth, Share(room - fields.left - fields.right, 2)) : kLabelWidth;
    const int secondColumn = frame.area.width - kPadding - fields.right - labelWidth;

    for (int i = 0; i < count; ++i) {
        // With 7 rows in 2 columns, index 4 goes to the top of the second column when filling
        // downwards, otherwise to the left of the third row. Without rows the loop does not run,
        // so rowCount is not 0 here.
        const auto [row, column] = frame.fillsDownwards
                                       ? std::pair(i % rowCount, i / rowCount)
                                       : std::pair(i / frame.columns, i % frame.columns);
        const int left = column == 0 ? kMargin : secondColumn;
        Area field{left + labelWidth, frame.firstRowTop + row * kRowPitch,
                   column == 0 ? fields.left : fields.right, kFieldHeight};
        // A last row that falls in the left column has no neighbour, so its field can take the
        // full width.
        if (frame.widensLoneField && column == 0 && i == count - 1) {
            field.width = kWidestField;
        }
        rows[i].Place(field, left);
    }
}
