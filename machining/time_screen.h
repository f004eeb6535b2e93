#pragma once

#include <QHash>

#include "common/calculation_screen.h"
#include "machining/arrangement.h"
#include "machining/diagram.h"

struct TimeScreenDesign {
    WindowDesign window;
    DiagramDesign diagram;
    int calculateHeight = kButtonHeight;
    std::optional<FieldWidths> fieldWidths = std::nullopt;
};

/// The frame of the machining-time screens: a diagram, a frame of inputs and a frame of results.
///
/// Calculate asks for each input that reads as 0, in the order of the rows, before any formula
/// runs.
class TimeScreen : public CalculationScreen {
protected:
    TimeScreen(const TimeScreenDesign& design, Arrangement arrangement);

    Field& AddInput(const QString& name, const Caption& caption, const QString& prompt);
    Field& AddResult(const QString& name, const Caption& caption);

    // For a screen's own rows among those that it shares with its siblings.
    Field& AddInputBefore(const Field& next, const QString& name, const Caption& caption,
                          const QString& prompt);
    Field& AddResultBefore(const Field& next, const QString& name, const Caption& caption);

    /// An input that can be typed or picked from a list. It is never asked for, and clear keeps it.
    Field& AddChoice(const QString& name, const Caption& caption, const QStringList& entries);

    void AddNoteUnderDiagram(const Caption& caption);

private:
    ButtonPlaces Arrange() final;
    bool CompleteInputs() final;

    Field& AddRequiredRow(const Row& row, const QString& prompt, const Field* before);
    Field* FirstMissingInput() const;

    TimeScreenDesign design_;
    Arrangement arrangement_;
    Diagram* diagram_;
    QWidget* inputFrame_;
    QWidget* resultFrame_;
    QHash<const Field*, QString> prompts_;
};
