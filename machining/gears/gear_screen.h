#pragma once

#include "common/calculation_screen.h"

/// The frame of the two gear screens: a sizable window with a diagram, and right of it inputs under
/// their captions and a column of results. Nothing is asked for; an empty input counts as 0.
class GearScreen : public CalculationScreen {
protected:
    GearScreen(const QString& name, const QString& caption, Size client, const QString& diagram);

    /// An input in `place`, with its caption above it.
    Field& AddInput(const QString& name, const Caption& caption, Area place,
                    const QFont& font = SansFont());

    /// An input that only a pair of gears needs. It starts as "0", and clear puts the "0" back.
    Field& AddPairInput(const QString& name, const Caption& caption, Area place,
                        const QFont& font = SansFont());

    Field& AddResult(const QString& name, Caption caption, const QFont& font);

    /// The value of a pair input. Blank counts as 0, but other text that is no number fails.
    static Number PairValue(const Field& input);

    /// Places the results one under another, the first with its label and field in `firstRow`.
    void PlaceResults(Area firstRow) const;
};
