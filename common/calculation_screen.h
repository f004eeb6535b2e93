#pragma once

#include <vector>

#include "common/field.h"
#include "common/label.h"
#include "common/screen.h"

class Button;

/// A field with its label.
struct Row {
    Row(const QString& name, const Caption& caption, QWidget* parent);

    /// Puts the control into `area`, and the label beside it from `labelLeft` on.
    void Place(Area area, int labelLeft) const;

    Label* label;
    Field* field;
    QWidget* control;  ///< The field, or the drop-down list that it is part of.
};

struct ButtonDesign {
    const char* name;
    const char* caption;
};

struct ButtonDesigns {
    ButtonDesign calculate;
    ButtonDesign clear;
    ButtonDesign close;
};

struct ButtonPlaces {
    Area calculate;
    Area clear;
    Area close;
};

constexpr int kButtonHeight = 495;

/// The three buttons side by side in `area`.
ButtonPlaces ButtonsInRow(Area area);

/// Calculate across the top of `area`; under it clear and close, side by side.
ButtonPlaces ButtonsInBlock(Area area);

/// What all calculation screens share: rows of inputs and results, the buttons calculate, clear
/// and close, the Tab order, and what becomes of a calculation that fails.
class CalculationScreen : public Screen {
public:
    void Load() final;

protected:
    CalculationScreen(const WindowDesign& window, const ButtonDesigns& buttons);

    /// Places the rows, and says where the buttons go.
    virtual ButtonPlaces Arrange() = 0;

    /// Runs before each calculation, which goes ahead only if it gives true.
    virtual bool CompleteInputs() { return true; }

    /// The screen's formulas: shows each result in turn. The first that fails ends it.
    virtual void Calculate() = 0;

    /// The field of a new input row: red, and a Tab stop.
    Field& AddInputRow(const Row& row, const Field* before = nullptr);

    /// The field of a new result row: no Tab stop.
    Field& AddResultRow(const Row& row, const Field* before = nullptr);

    const std::vector<Row>& Inputs() const { return inputs_; }
    const std::vector<Row>& Results() const { return results_; }

    /// The inputs, then the results.
    std::vector<Row> Rows() const;

private:
    void RunCalculation();
    void Clear();

    std::vector<Row> inputs_;
    std::vector<Row> results_;
    Button* calculate_;
    Button* clear_;
    Button* close_;
};
