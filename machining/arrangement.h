#pragma once

// Where the frames, rows and buttons of a machining-time screen go.

#include <optional>
#include <vector>

#include "common/calculation_screen.h"

enum class Arrangement {
    Stacked,      ///< The diagram over the buttons; beside them, the inputs over the results.
    ThreeColumn,  ///< The diagram; the inputs; the results over the buttons.
    WideResult,   ///< The diagram beside the inputs; the results across; the buttons across.
    TwoColumn,    ///< As stacked, but with two columns of rows and the buttons in one row.
};

/// The fields of the left and the right column of a frame.
struct FieldWidths {
    int left;
    int right;
};

/// What there is to arrange.
struct Contents {
    Size client;
    Area diagram;
    int inputs;
    int results;
    int calculateHeight;
};

struct FramePlan {
    Area area;
    int firstRowTop;
    int columns = 1;
    bool fillsDownwards = false;   ///< Column by column, rather than row by row.
    bool widensLoneField = false;  ///< If the last row has no second field.
};

struct Plan {
    FramePlan inputs;
    FramePlan results;
    ButtonPlaces buttons;
};

Plan MakePlan(Arrangement arrangement, const Contents& contents);

/// Places rows inside their frame. Unless given, the fields are as wide as the frame allows.
void PlaceRows(const std::vector<Row>& rows, const FramePlan& frame,
               std::optional<FieldWidths> widths);
