/*
 * Runs a calculation screen: lays out its rows and buttons and answers the presses. Derived
 * classes add their rows in Arrange at the latest, because Load calls that first and then chains
 * the Tab order from Rows. A press of calculate goes through CompleteInputs and then Calculate; a
 * field that is shown a failed number throws, and RunCalculation catches it, so the results after
 * that field stay empty.
 */
#include "common/calculation_screen.h"

#include <algorithm>

#include "common/button.h"

namespace {

/// The end, if `field` is null.
auto FindRow(const std::vector<Row>& rows, const Field* field) {
    return std::ranges::find(rows, field, &Row::field);
}

}  // namespace

Row::Row(const QString& name, const Caption& caption, QWidget* parent)
    : label(new Label(caption, parent)), field(new Field(name, parent)), control(field) {
    label->setBuddy(field);
    // Displayed puts this name into its failure when the text is not a number.
    field->setAccessibleName(label->Words());
}

void Row::Place(Area area, int labelLeft) const {
    control->setGeometry(Pixels(area));
    label->PlaceBeside(area, labelLeft);
}

ButtonPlaces ButtonsInRow(Area area) {
    return {Column(area, 0, 3), Column(area, 1, 3), Column(area, 2, 3)};
}

ButtonPlaces ButtonsInBlock(Area area) {
    const Area lower = Foot(area, kButtonHeight);
    const Area upper{area.left, area.top, area.width, area.height - kButtonHeight - kMargin};
    return {upper, Column(lower, 0, 2), Column(lower, 1, 2)};
}

CalculationScreen::CalculationScreen(const WindowDesign& window, const ButtonDesigns& buttons)
    : Screen(window),
      calculate_(new Button(buttons.calculate.name, buttons.calculate.caption, this)),
      clear_(new Button(buttons.clear.name, buttons.clear.caption, this)),
      close_(new Button(buttons.close.name, buttons.close.caption, this)) {
    connect(calculate_, &Button::clicked, this, &CalculationScreen::RunCalculation);
    connect(clear_, &Button::clicked, this, &CalculationScreen::Clear);
    connect(close_, &Button::clicked, this, &Screen::close);
}

void CalculationScreen::Load() {
    const ButtonPlaces places = Arrange();
    calculate_->setGeometry(Pixels(places.calculate));
    clear_->setGeometry(Pixels(places.clear));
    close_->setGeometry(Pixels(places.close));

    std::vector<QWidget*> order;
    for (const Row& row : Rows()) {
        order.push_back(row.control);
    }
    // The buttons come last in the Tab order, and keep the list from being empty for front()
    // should a screen have no rows.
    order.insert(order.end(), {calculate_, clear_, close_});
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    order.front()->setFocus();
}

Field& CalculationScreen::AddInputRow(const Row& row, const Field* before) {
    // With no field to stand before, FindRow gives the end, and the row is appended.
    inputs_.insert(FindRow(inputs_, before), row);
    return row.field->Red();
}

Field& CalculationScreen::AddResultRow(const Row& row, const Field* before) {
    results_.insert(FindRow(results_, before), row);
    return row.field->TabStop(false);
}

std::vector<Row> CalculationScreen::Rows() const {
    std::vector<Row> rows = inputs_;
    rows.insert(rows.end(), results_.begin(), results_.end());
    return rows;
}

void CalculationScreen::RunCalculation() {
    // A refusal leaves the earlier results on display, as they are emptied only below.
    if (!CompleteInputs()) {
        return;
    }
    // Should a formula fail, no figure of an earlier press may stand after it as an answer.
    for (const Row& row : results_) {
        row.field->setText({});
    }
    try {
        Calculate();
    } catch (const CalculationStopped&) {
        // The field at which it stopped tells the user why.
    }
}

void CalculationScreen::Clear() {
    for (const Row& row : Rows()) {
        row.field->Reset();
    }
}
